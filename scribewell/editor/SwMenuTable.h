#pragma once
// Every menu, menu item and tool-bar button of Scribewell's main window as
// data (common/menus/XeMenuItem.h). frmMain builds its menus and bars from
// these tables, and tests check them. The ruler, the paragraph, shadow and
// underline dialogs and printing come with a later part of the program:
// their items stay disabled.

#include "menus/XeMenuItem.h"

#include <QStringList>

namespace SwMenuTable {

const QList<XeMenuItem> &items();
const XeMenuItem *find(const QString &name);
bool isAvailable(const QString &name);
// What SetMenu hides while nothing is open.
const QStringList &openTextItems();

const QList<XeToolButton> &toolBar();   // tlbToolBar
const QList<XeToolButton> &formatBar(); // tlbFormatBar
const QList<XeToolButton> &bottomBar(); // the help button of the status bar

} // namespace SwMenuTable
