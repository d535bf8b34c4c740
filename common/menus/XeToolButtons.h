#pragma once
// Puts a tool-bar table (menus/XeMenuItem.h) on a QToolBar: every main
// window's tool bars and Nodeweave's insert palette are built this way.

#include <QList>

#include <functional>

class QAction;
class QToolBar;
class QWidget;
class XeImageList;
struct XeToolButton;

namespace XeToolButtons {

// Adds the buttons of `table` to `bar` in index order, a separator in each
// gap. Each button is named "<bar name>Button<index>", shows its picture and
// tool tip, and carries its command in the "command" property. Returns the
// buttons by index - 1, nullptr for the separators.
QList<QAction *> fill(QToolBar *bar, const QList<XeToolButton> &table, const XeImageList &images);
// A new, empty tool bar of `owner` named `name`, 16-pixel pictures, fixed
// in place.
QToolBar *newBar(QWidget *owner, const QString &name);
// newBar filled from `table`; each button calls `run` with its command.
QToolBar *makeBar(QWidget *owner, const QString &name, const QList<XeToolButton> &table, const XeImageList &images,
                  const std::function<void(const QString &command)> &run);

} // namespace XeToolButtons
