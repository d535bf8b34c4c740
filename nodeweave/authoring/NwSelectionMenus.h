#pragma once
// The property menus the selection sets: which items of "&Finestra" and
// "&Pulsante" are shown, enabled and marked for the selected window or
// objects, and what the window-type panel shows. Data over the page
// controller; the main window applies it like every other command state.

class NwPageController;
class XeWindow;
class QString;

namespace NwSelectionMenus {

// No window selected: cut, copy, delete and both property menus off.
void NoWindow(NwPageController &page);
// A newly selected window of any kind (the table of kinds).
void ForWindow(NwPageController &page, const XeWindow &window);
// The button menu for `count` selected objects (0 turns it off); fields
// hide the order, border and effect items.
void ForObjects(NwPageController &page, int count, bool field);
// The picture key and the caption of the window-type panel for a kind.
QString TypePicture(int kind);
QString TypeCaption(int kind);

} // namespace NwSelectionMenus
