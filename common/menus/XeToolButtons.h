#pragma once
// Puts a tool-bar table (NwMenuTable) on a QToolBar: the main window's three
// tool bars and the insert palette are all built this way.

#include <QList>

class QAction;
class QToolBar;
class XeImageList;
struct XeToolButton;

namespace XeToolButtons {

// Adds the buttons of `table` to `bar` in index order, a separator in each
// gap. Each button is named "<bar name>Button<index>", shows its picture and
// tool tip, and carries its command in the "command" property. Returns the
// buttons by index - 1, nullptr for the separators.
QList<QAction *> fill(QToolBar *bar, const QList<XeToolButton> &table, const XeImageList &images);

} // namespace XeToolButtons
