/*
 * Builders that fill one XeMenuItem per table row. Names, parents, shortcuts and picture keys are
 * read as Latin-1, while captions are read as UTF-8 so accented captions keep their letters. Menus
 * and separators are always available; item and command take availability and the other switches
 * from the flag bits. find and isAvailable search a table row by row by name.
 */
#include "menus/XeMenuItem.h"

namespace XeMenuRows {

XeMenuItem top(const char *name, const char *caption, bool hidden)
{
    XeMenuItem i;
    i.kind = XeMenuItem::TopMenu;
    i.name = QLatin1String(name);
    i.caption = QString::fromUtf8(caption);
    i.available = true;
    i.hidden = hidden;
    return i;
}

XeMenuItem sub(const char *name, const char *parent, const char *caption)
{
    XeMenuItem i;
    i.kind = XeMenuItem::SubMenu;
    i.name = QLatin1String(name);
    i.parent = QLatin1String(parent);
    i.caption = QString::fromUtf8(caption);
    i.available = true;
    return i;
}

XeMenuItem sep(const char *name, const char *parent)
{
    XeMenuItem i;
    i.kind = XeMenuItem::Separator;
    i.name = QLatin1String(name);
    i.parent = QLatin1String(parent);
    i.available = true;
    return i;
}

XeMenuItem item(const char *name, const char *parent, const char *caption, int flags, const char *shortcut,
                const char *imageKey)
{
    XeMenuItem i;
    i.kind = XeMenuItem::Item;
    i.name = QLatin1String(name);
    i.parent = QLatin1String(parent);
    i.caption = QString::fromUtf8(caption);
    i.shortcut = QLatin1String(shortcut);
    i.imageKey = QLatin1String(imageKey);
    // Each bit is tested on its own: Now | Checkable (5) gives an enabled, checkable, unchecked
    // item, and Later (0) leaves every switch off.
    i.available = flags & Now;
    i.guarded = flags & Guarded;
    i.checkable = flags & Checkable;
    i.checked = flags & Checked;
    i.hidden = flags & Hidden;
    return i;
}

XeMenuItem command(const char *name, int flags)
{
    XeMenuItem i;
    i.kind = XeMenuItem::Command;
    i.name = QLatin1String(name);
    i.available = flags & Now;
    i.guarded = flags & Guarded;
    return i;
}

const XeMenuItem *find(const QList<XeMenuItem> &table, const QString &name)
{
    // The first row with the name wins, so a later duplicate is never found; the returned pointer
    // points into `table` and holds only while that list is unchanged.
    for (const XeMenuItem &i : table)
        if (i.name == name)
            return &i;
    return nullptr;
}

bool isAvailable(const QList<XeMenuItem> &table, const QString &name)
{
    const XeMenuItem *i = find(table, name);
    return i && i->available;
}

} // namespace XeMenuRows
