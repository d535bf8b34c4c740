/*
 * Sets which items of the window and button property menus are shown, enabled and checked for the
 * current selection, and gives the window-type panel its picture key and caption. Three helpers
 * pass each item name to the page controller, and the public functions only call them. ForWindow
 * first puts every window item back to one shared state, then lets the window's kind change it,
 * and ends with the lock-order item. ForObjects swaps the window menu for the button menu, and
 * NoWindow turns both off. Nothing is kept between calls; each call sets every item it names.
 */
#include "NwSelectionMenus.h"

#include "NwPageController.h"
#include "XeWindow.h"

#include <QString>

namespace {

// Each name is the object name of a menu item. It is converted to a QLatin1String and passed to
// the page controller's matching setter.
void enable(NwPageController &page, std::initializer_list<const char *> names, bool on)
{
    for (const char *name : names)
        page.setEnabled(QLatin1String(name), on);
}

void show(NwPageController &page, std::initializer_list<const char *> names, bool on)
{
    for (const char *name : names)
        page.setVisible(QLatin1String(name), on);
}

void mark(NwPageController &page, std::initializer_list<const char *> names, bool on)
{
    for (const char *name : names)
        page.setChecked(QLatin1String(name), on);
}

// The scroll-bar item of the window's choice (0 none ... 3 both).
void markScrollBars(NwPageController &page, int choice)
{
    // Exactly one of the four items gets checked for a choice from 0 to 3. For example, a choice
    // of 2 checks only the vertical item; any other value leaves all four unchecked.
    mark(page, {"mnuWinOptScrollbarsNone"}, choice == 0);
    mark(page, {"mnuWinOptScrollbarsHoriz"}, choice == 1);
    mark(page, {"mnuWinOptScrollbarsVert"}, choice == 2);
    mark(page, {"mnuWinOptScrollbarsBoth"}, choice == 3);
}

// OLE and text windows: a transparent background has no effect and no colour.
void transparency(NwPageController &page, const XeWindow &window)
{
    show(page, {"mnuWinOptTransparent"}, true);
    mark(page, {"mnuWinOptTransparent"}, window.TranspBackg);
    // While the background is transparent, the effects and background-colour items are disabled.
    // Clearing the transparency enables them again the next time the menus are set.
    enable(page, {"mnuWinEffects", "mnuWinOptBackgcolor"}, !window.TranspBackg);
}

} // namespace

void NwSelectionMenus::NoWindow(NwPageController &page)
{
    // Only the top-level menus and edit commands are disabled here; the window items underneath
    // keep whatever ForWindow last set.
    enable(page, {"mnuEditCut", "mnuEditCopy", "mnuEditDeleteObject", "mnuWin", "mnuButton"}, false);
    // A count of 0 makes ForObjects only disable the button menu.
    ForObjects(page, 0, false);
}

void NwSelectionMenus::ForWindow(NwPageController &page, const XeWindow &window)
{
    // Every item that a later case might change is first put into the same state, so nothing from
    // the kind selected before carries over to this window.
    show(page, {"mnuWin"}, true);
    show(page, {"mnuButton"}, false);
    enable(page, {"mnuEditCut", "mnuEditCopy", "mnuEditDeleteObject", "mnuWin", "mnuWinOptBorder", "mnuWinEffects",
                  "mnuWinSize", "mnuWinOpt", "mnuWinOptBackgcolor", "mnuWinOptScrollbars"}, true);
    // The option items as every kind starts.
    show(page, {"mnuWinOpt", "mnuWinOptScrollbars", "mnuWinSep0"}, true);
    // The items that only some kinds use start hidden, and the switch shows them again for the
    // kinds that have them.
    show(page, {"mnuWinOptBackgcolor", "mnuWinOptTransparent", "mnuWinOptScrollbarsPropH", "mnuWinOptScrollbarsPropV",
                "mnuWinImageMode", "mnuWinEditLink", "mnuWinVideo", "mnuWinZoom", "mnuWinBrowser",
                "mnuWinBrowserCaption"}, false);
    enable(page, {"mnuWinOptScrollbarsNone", "mnuWinOptScrollbarsHoriz", "mnuWinOptScrollbarsVert",
                  "mnuWinOptScrollbarsBoth"}, true);
    mark(page, {"mnuWinOptScrollbarsNone", "mnuWinOptScrollbarsHoriz", "mnuWinOptScrollbarsVert",
                "mnuWinOptScrollbarsBoth"}, false);
    // Inserting fields, test buttons and links starts disabled, and only the kinds that support
    // them enable them below.
    enable(page, {"mnuInsertField", "mnuInsertTestButton", "mnuInsertLink"}, false);

    // Each case changes only what differs for its kind. A kind the switch does not handle keeps
    // the shared state unchanged.
    switch (window.WinType) {
    case XeWindow::Background:
        enable(page, {"mnuInsertField", "mnuInsertTestButton", "mnuInsertLink"}, true);
        enable(page, {"mnuWinSize", "mnuWinOptBorder"}, false);
        // The background covers the whole page, so it cannot be resized and has no border, and its
        // option menu is hidden.
        show(page, {"mnuWinOpt", "mnuWinSep0"}, false);
        break;
    case XeWindow::Browser:
        show(page, {"mnuWinOptBackgcolor", "mnuWinBrowser", "mnuWinBrowserCaption", "mnuWinEditLink"}, true);
        enable(page, {"mnuInsertLink"}, true);
        // Choosing a frame that has links enables it.
        enable(page, {"mnuWinEditLink"}, false);
        // In a browser only horizontal or vertical scroll bars can be picked, because None and
        // Both are disabled.
        enable(page, {"mnuWinOptScrollbarsNone", "mnuWinOptScrollbarsBoth"}, false);
        markScrollBars(page, window.ScrollBars);
        break;
    case XeWindow::Database:
        enable(page, {"mnuWinOptBorder"}, false);
        // A database form hides the scroll-bar choice and its separator, and has no border option.
        show(page, {"mnuWinOptScrollbars", "mnuWinSep0"}, false);
        show(page, {"mnuWinEditLink"}, true);
        enable(page, {"mnuInsertLink"}, true);
        // A record's link is chosen in the form's own viewer, which moving to a record enables.
        enable(page, {"mnuWinEditLink"}, false);
        break;
    case XeWindow::Image:
        enable(page, {"mnuInsertLink"}, true);
        // An image window is the opposite of the browser: it allows only None or Both scroll bars.
        enable(page, {"mnuWinOptScrollbarsHoriz", "mnuWinOptScrollbarsVert"}, false);
        markScrollBars(page, window.ScrollBars);
        show(page, {"mnuWinImageMode", "mnuWinOptBackgcolor"}, true);
        // An ImageMode of 1 checks Buttons, and 0 checks Zoom and also shows the zoom item. Any
        // other value leaves both unchecked and the zoom item hidden.
        mark(page, {"mnuWinImageModeButtons"}, window.ImageMode == 1);
        mark(page, {"mnuWinImageModeZoom"}, window.ImageMode == 0);
        show(page, {"mnuWinZoom"}, window.ImageMode == 0);
        break;
    case XeWindow::Internet:
        show(page, {"mnuWinSep0", "mnuWinOptScrollbars"}, false);
        break;
    case XeWindow::Video:
        show(page, {"mnuWinSep0", "mnuWinOptScrollbars"}, false);
        show(page, {"mnuWinVideo"}, true);
        break;
    case XeWindow::Ole:
        transparency(page, window);
        markScrollBars(page, window.ScrollBars);
        show(page, {"mnuWinOptBackgcolor"}, true);
        break;
    case XeWindow::Text:
        transparency(page, window);
        markScrollBars(page, window.ScrollBars);
        show(page, {"mnuWinOptScrollbarsPropH", "mnuWinOptScrollbarsPropV", "mnuWinEditLink", "mnuWinOptBackgcolor"},
             true);
        enable(page, {"mnuInsertLink", "mnuWinEditLink"}, true);
        // The proportional items depend on which scroll bars are present. For example, ScrollBars
        // 2 (vertical only) enables PropV and disables PropH, and 3 enables both.
        enable(page, {"mnuWinOptScrollbarsPropH"}, window.ScrollBars == 1 || window.ScrollBars == 3);
        enable(page, {"mnuWinOptScrollbarsPropV"}, window.ScrollBars == 2 || window.ScrollBars == 3);
        break;
    default:
        break;
    }
    // The background never takes part in lock order. Its item stays unchecked even when OptLock is
    // set, because the mark also requires lockable.
    const bool lockable = window.WinType != XeWindow::Background;
    enable(page, {"mnuWinOptLockorder"}, lockable);
    mark(page, {"mnuWinOptLockorder"}, lockable && window.OptLock);
}

void NwSelectionMenus::ForObjects(NwPageController &page, int count, bool field)
{
    // Returns before changing visibility, so the window menu keeps its current state when no
    // objects are selected.
    if (count == 0) {
        enable(page, {"mnuButton"}, false);
        return;
    }
    show(page, {"mnuWin"}, false);
    show(page, {"mnuButton"}, true);
    enable(page, {"mnuButton"}, true);
    // When several objects are selected, the menu is still enabled but its per-object commands are
    // not.
    const bool one = count == 1;
    enable(page, {"mnuButtonOrder", "mnuButtonSize", "mnuButtonBorder", "mnuButtonEffect", "mnuButtonObject",
                  "mnuButtonLink", "mnuButtonStyle"}, one);
    show(page, {"mnuButtonOrder", "mnuButtonBorder", "mnuButtonEffect"}, !field);
    // Links belong to buttons; a border to fields (whose menus show it when they can).
    enable(page, {"mnuButtonLink"}, one && !field);
    enable(page, {"mnuButtonBorder"}, one && field);
}

// The keys and captions are in Italian. Any other kind returns an empty string, which clears the
// type panel.
QString NwSelectionMenus::TypePicture(int kind)
{
    switch (kind) {
    case XeWindow::Background: return QStringLiteral("Sfondo");
    case XeWindow::Browser: return QStringLiteral("Browser");
    case XeWindow::Database: return QStringLiteral("Database");
    case XeWindow::Image: return QStringLiteral("Immagine");
    case XeWindow::Internet: return QStringLiteral("Internet");
    case XeWindow::Video: return QStringLiteral("Video");
    case XeWindow::Ole: return QStringLiteral("OggettoOLE");
    case XeWindow::Text: return QStringLiteral("TestoDaFile");
    default: return {};
    }
}

QString NwSelectionMenus::TypeCaption(int kind)
{
    switch (kind) {
    case XeWindow::Background: return QStringLiteral("Sfondo");
    case XeWindow::Browser: return QStringLiteral("Browser Img");
    case XeWindow::Database: return QStringLiteral("Database Form");
    case XeWindow::Image: return QStringLiteral("Immagine");
    case XeWindow::Internet: return QStringLiteral("Internet");
    case XeWindow::Video: return QStringLiteral("Video");
    case XeWindow::Ole: return QStringLiteral("Oggetto OLE");
    case XeWindow::Text: return QStringLiteral("Testo");
    default: return {};
    }
}
