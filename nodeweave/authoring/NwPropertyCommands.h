#pragma once
// The property commands of the "&Finestra" menu (the selected window) and
// of the "&Pulsante" menu (the selected buttons and fields): size, border,
// effect, transparency, scroll bars, image mode, drawing order, and a
// button's links. Each keeps the undo state: SaveUndo before a direct
// change, BeginChange before a dialog and CommitChange when it changed
// something; a cancelled dialog leaves the document and its undo state as
// they were.

#include "XeHandle.h"

#include <QList>

class NwContext;
class NwInserter;
class NwPageDeleter;
class NwNodeDisplay;
class NwPageEditor;
class QWidget;
class XeWindow;

class NwPropertyCommands
{
public:
    NwPropertyCommands(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter,
                       NwInserter &inserter, QWidget *dialogParent);

    // --- the selected window
    void WindowSize();
    void WindowBorder();
    void WindowEffect();
    void WindowTransparent();
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void WindowScrollBars(int choice);
    void ImageModeButtons();
    void ImageModeZoom();
    void WindowOrder();
    void WindowVideo();
    void WindowZoom();
    // "Impostazioni &nodo...": the current node's settings and start links.
    // True when they changed.
    bool NodeSettings();
    // "Richiama l'editor &grafico": the selected background's or image's picture.
    void GraphicEditor();

    // --- the selected objects
    void ObjectSize();
    void ObjectBorder();
    void ObjectEffect();
    void ButtonLink();
    // "&Impostazione...": the conditions of a conditional button.
    void ButtonSettings();

    // Picture formats the button mode refuses.
    static bool RefusedInButtonMode(const QString &file);
    // How much a video window grows when its tool bar is switched on (twips).
    static constexpr int kVideoToolBarHeight = 375;

private:
    const XeWindow *selectedWindow() const;
    XeWindowHandle selectedHandle() const;
    void warn(const QString &text) const;
    // Shows the window again from the document, reloading its file or not.
    void redisplay(const XeWindowHandle &window, bool reload);
    void refreshMenus();

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    NwPageEditor &mEditor;
    NwPageDeleter &mDeleter;
    NwInserter &mInserter;
    QWidget *mParent = nullptr;
};
