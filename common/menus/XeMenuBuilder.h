#pragma once
// Builds a main window's menu bar from its menu table (XeMenuItem): menus
// and sub-menus named after their rows, items with caption, shortcut, check
// mark and visibility, and an item of a later part of the program disabled.

#include "menus/XeMenuItem.h"

#include <QHash>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class XeImageList;
class classXeWndPrc;

struct XeMenuSet
{
    QHash<QString, QAction *> actions; // items and separators by name
    QHash<QString, QMenu *> menus;     // top menus and sub-menus by name
};

namespace XeMenuBuilder {

// Fills `bar`; each item, when triggered, calls `run` with its name. The
// actions belong to `owner`.
XeMenuSet build(QMenuBar *bar, const QList<XeMenuItem> &table, QObject *owner,
                const std::function<void(const QString &name)> &run);

// Pairs each item's caption with its picture key and installs the menu
// pictures and dropped files on `window` (XeWndPrc).
void installIcons(classXeWndPrc &wndPrc, const QList<XeMenuItem> &table, QWidget *window, const XeImageList &images);

} // namespace XeMenuBuilder
