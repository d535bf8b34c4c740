#pragma once
// Every menu, menu item and tool-bar button of the main window as data:
// object name, caption, shortcut, picture key, tool tip, whether it runs
// under the busy guard, and whether this build carries it out. frmMain
// builds its menus and tool bars from these tables and dispatches every
// command by its name in items(), and tests check them. A button stands for
// a menu item's command or for a command of its own (kind Command, in no
// menu).

#include <QList>
#include <QString>

struct NwMenuItem
{
    enum Kind { TopMenu, SubMenu, Item, Separator, Command };

    Kind kind = Item;
    QString name;     // objectName: "mnuFileOpen"
    QString parent;   // the menu holding it; "" for a top menu
    QString caption;  // "&Apri..."
    QString shortcut; // "Ctrl+F12"
    QString imageKey; // "Apri"
    bool guarded = false;
    // False: carried out by a later part of the program; stays disabled.
    bool available = false;
    bool checkable = false;
    bool checked = false;
    bool hidden = false; // hidden from the start (mnuButton, mnuInsertImageFiled)
};

struct NwToolButton
{
    int index = 0;       // 1-based, as the tool bar counts; gaps are separators
    QString imageKey;
    QString toolTip;
    QString command;     // the menu item it stands for, or its own command name
};

namespace NwMenuTable {

const QList<NwMenuItem> &items();
const NwMenuItem *find(const QString &name);
// True when `name` is a menu item this build carries out; false for an
// item a later part brings and for a name the table does not hold.
bool isAvailable(const QString &name);
// The items SetFullMenu shows and hides.
const QStringList &fullMenuItems();

const QList<NwToolButton> &mainToolBar();       // tlbToolBar
const QList<NwToolButton> &navigationBar();     // tlbNavigationBar
const QList<NwToolButton> &bottomBar();         // tlbBottomBar
const QList<NwToolButton> &insertPalette();     // frmToolbar
int mainToolBarLength();                        // separators included

} // namespace NwMenuTable
