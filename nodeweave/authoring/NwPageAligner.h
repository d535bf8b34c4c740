#pragma once
// The "F&ormato" commands on the page: each menu item runs one routine of
// the shared alignment module (Alignement) with its code on the selected
// objects, or on the window being moved, within the selected window. One
// undo state for the whole change; nothing that stays put changes the
// document, and no snapped or copied size goes below an object's minimum.

#include <QList>

class NwContext;
class NwPageEditor;

class NwPageAligner
{
public:
    enum class Routine { CenterInContainer, AlignCentres, MakeSameSize, SnapToGrid, AlignEdges, Distribute };
    struct Command
    {
        const char *menu;
        Routine routine;
        int code;
    };
    // Every item of "F&ormato" with the routine and code it runs.
    static const QList<Command> &Commands();

    NwPageAligner(NwContext &context, NwPageEditor &editor) : mCtx(context), mEditor(editor) {}

    void Run(Routine routine, int code);

private:
    NwContext &mCtx;
    NwPageEditor &mEditor;
};
