#pragma once
// Inserting the content of a node: windows of the eight kinds (from a file
// the author chooses, a dropped file, or a file a link names), the node
// sound, plain and conditional buttons, and the link command on buttons.
// Every new window and object takes its place from the insertion point; a
// node keeps one primary window per kind, so inserting another reuses it.
// No widgets of its own: dialogs go through the UI services, the link
// editor through the linker, conditions through an editor the caller gives.

#include "XeHandle.h"
#include "XeLinkSet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CondButtonLinks;
class NwContext;
class NwNodeDisplay;
class NwPageDeleter;
class NwPageEditor;
class NwWindowLinks;
class XeButton;
class XeFileDialog;
class XeWindow;

class NwInserter
{
public:
    static constexpr int kButtonWidth = 1000;
    static constexpr int kButtonHeight = 500;

    // Edits the conditions of a conditional button, starting from `start`;
    // no value when cancelled.
    using ConditionDialog =
        std::function<std::optional<CondButtonLinks>(const CondButtonLinks &start, const QStringList &variables)>;

    NwInserter(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter);
    ~NwInserter();
    void SetConditionDialog(ConditionDialog dialog) { mConditionDialog = std::move(dialog); }

    // A window of `kind` showing `file`; an empty file asks for one. The
    // new window's id, 0 when nothing was inserted.
    int InsertWindow(int kind, const QString &file = {}, bool primary = true);
    // A file dropped on the page: the window of its kind, or the node sound.
    void InsertDroppedFile(const QString &file);
    // The kind a file is shown in (-1: none; a folder is an image browser).
    static int KindForFile(const QString &file);

    // A plain button with a new link set on the selected window.
    bool InsertButton();
    // A conditional button on the selected background.
    bool InsertCondButton();
    // "&Collegamento...": a button on a background or an image in button
    // mode; a hot word, a form's link or a browser frame's (NwWindowLinks).
    void InsertLink();
    // The links text, database and browser windows keep by id.
    NwWindowLinks &WindowLinks() { return *mWindowLinks; }
    // The condition dialog over the document's variables.
    std::optional<CondButtonLinks> EditConditions(const CondButtonLinks &start) const;
    // A button's conditions and their link sets as the dialog left them.
    static void SetConditions(XeButton &button, const CondButtonLinks &conditions);
    // "S&uono...": the node's sound.
    bool InsertSound();

    // The file dialog of a kind, as the insert routines set it up.
    static void SetUpDialog(XeFileDialog &dialog, int kind, const QString &documentFolder);
    // True when the first link makes a choice button (show-window mode 3, or action 26).
    static bool IsCheckLink(const XeLinkSet &links);

private:
    QString chooseFile(int kind);
    void takeOverSharedLinks(XeWindow &window) const;
    QString documentFolder() const;
    int currentNode() const;
    const XeWindow *selectedWindow() const;
    bool refuseWithoutWindow() const;
    void message(const QString &text) const;
    // Reuses the primary window of `kind`: false when the author keeps it.
    bool prepareReuse(const XeWindowHandle &window);
    // Adds `button` to `window` at the insertion point and shows it.
    bool placeButton(const XeWindowHandle &window, XeButton button, const char *routine);

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    NwPageEditor &mEditor;
    NwPageDeleter &mDeleter;
    ConditionDialog mConditionDialog;
    std::unique_ptr<NwWindowLinks> mWindowLinks;
};
