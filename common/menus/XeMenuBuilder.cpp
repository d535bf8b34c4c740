/*
 * build walks the table in order and makes one widget per row. Menus are added to the bar or to
 * their parent menu and recorded by name. Separators and items are added to their parent menu, and
 * items become actions of `owner` that pass their row name to `run`. Command rows make nothing.
 * installIcons gives the window procedure each item's picture key and caption, then installs the
 * pictures and turns on file dropping.
 */
#include "menus/XeMenuBuilder.h"

#include "classXeWndPrc.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

XeMenuSet XeMenuBuilder::build(QMenuBar *bar, const QList<XeMenuItem> &table, QObject *owner,
                               const std::function<void(const QString &name)> &run)
{
    XeMenuSet set;
    bar->setObjectName(QStringLiteral("mnuBar"));
    for (const XeMenuItem &item : table) {
        // value() gives nullptr for a name not yet made, such as a top menu's empty parent;
        // sub-menus, separators and items use it unchecked, so their parent menu must come earlier
        // in the table.
        QMenu *parentMenu = set.menus.value(item.parent);
        switch (item.kind) {
        case XeMenuItem::TopMenu:
        case XeMenuItem::SubMenu: {
            QMenu *menu = item.kind == XeMenuItem::TopMenu ? bar->addMenu(item.caption) : parentMenu->addMenu(item.caption);
            menu->setObjectName(item.name);
            // The menu's own action gets a separate name, e.g. "mnuFile" gives "mnuFileAction", so
            // it can be found apart from the menu.
            menu->menuAction()->setObjectName(item.name + QStringLiteral("Action"));
            menu->menuAction()->setVisible(!item.hidden);
            set.menus.insert(item.name, menu);
            break;
        }
        case XeMenuItem::Command:
            break; // a button's own command: bound with the button
        case XeMenuItem::Separator: {
            QAction *separator = parentMenu->addSeparator();
            separator->setObjectName(item.name);
            set.actions.insert(item.name, separator);
            break;
        }
        case XeMenuItem::Item: {
            auto *action = new QAction(item.caption, owner);
            action->setObjectName(item.name);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence::fromString(item.shortcut, QKeySequence::PortableText));
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            action->setVisible(!item.hidden);
            action->setEnabled(item.available);
            if (!item.available)
                action->setStatusTip(QStringLiteral("Comando non ancora disponibile"));
            parentMenu->addAction(action);
            const QString name = item.name;
            // The lambda holds a copy of the name rather than the row, so it does not depend on
            // the table staying alive; with `owner` as context, the connection ends when `owner`
            // is destroyed.
            QObject::connect(action, &QAction::triggered, owner, [run, name] { run(name); });
            set.actions.insert(item.name, action);
            break;
        }
        }
    }
    return set;
}

void XeMenuBuilder::installIcons(classXeWndPrc &wndPrc, const QList<XeMenuItem> &table, QWidget *window,
                                 const XeImageList &images)
{
    for (const XeMenuItem &item : table)
        if (item.kind == XeMenuItem::Item && !item.imageKey.isEmpty())
            wndPrc.AddMenuIcon(item.imageKey, item.caption);
    wndPrc.SetMenuIcon(window, images);
    wndPrc.EnableDragDrop(window, true);
}
