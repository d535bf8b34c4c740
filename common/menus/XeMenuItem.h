#pragma once
// A main window's menus, menu items and tool-bar buttons as data: object
// name, caption, shortcut, picture key, tool tip, whether it runs under the
// busy guard, and whether this build carries it out. Each program keeps its
// own table; XeMenuBuilder and XeToolButtons turn a table into widgets. A
// button stands for a menu item's command or for a command of its own (kind
// Command, in no menu).

#include <QList>
#include <QString>

struct XeMenuItem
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
    bool hidden = false; // hidden from the start
};

struct XeToolButton
{
    int index = 0;       // 1-based, as the tool bar counts; gaps are separators
    QString imageKey;
    QString toolTip;
    QString command;     // the menu item it stands for, or its own command name
};

// Short builders that keep a table readable: one line per item.
namespace XeMenuRows {

enum Flags { Later = 0, Now = 1, Guarded = 2, Checkable = 4, Checked = 8, Hidden = 16 };

XeMenuItem top(const char *name, const char *caption, bool hidden = false);
XeMenuItem sub(const char *name, const char *parent, const char *caption);
XeMenuItem sep(const char *name, const char *parent);
XeMenuItem item(const char *name, const char *parent, const char *caption, int flags = Later,
                const char *shortcut = "", const char *imageKey = "");
// A command only a button gives (a palette's modes, a navigation bar).
XeMenuItem command(const char *name, int flags = Later);

// The row named `name`, or nullptr.
const XeMenuItem *find(const QList<XeMenuItem> &table, const QString &name);
// True for a row of `table` this build carries out; false for a name the
// table does not hold.
bool isAvailable(const QList<XeMenuItem> &table, const QString &name);

} // namespace XeMenuRows
