#pragma once
// Every menu, menu item and tool-bar button of Nodeweave's main window as
// data (common/menus/XeMenuItem.h). frmMain builds its menus and tool bars
// from these tables and dispatches every command by its name in items(),
// and tests check them.

#include "menus/XeMenuItem.h"

#include <QStringList>

namespace NwMenuTable {

const QList<XeMenuItem> &items();
const XeMenuItem *find(const QString &name);
// True when `name` is a menu item this build carries out; false for an
// item a later part brings and for a name the table does not hold.
bool isAvailable(const QString &name);
// The items SetFullMenu shows and hides.
const QStringList &fullMenuItems();

const QList<XeToolButton> &mainToolBar();       // tlbToolBar
const QList<XeToolButton> &navigationBar();     // tlbNavigationBar
const QList<XeToolButton> &bottomBar();         // tlbBottomBar
const QList<XeToolButton> &insertPalette();     // frmToolbar
int mainToolBarLength();                        // separators included

} // namespace NwMenuTable
