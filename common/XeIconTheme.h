#pragma once
// The pictures of the tool bars and menus, by image key ("Nuovo", "Apri",
// ...): taken from the freedesktop icon theme installed on the system, or
// drawn when the theme has none for a key.

#include <QIcon>
#include <QStringList>

class XeImageList;

namespace XeIconTheme {

// Every image key the programs use.
QStringList keys();
// The theme names tried for a key, best first.
QStringList themeNames(const QString &key);
// The theme file found for a key; "" when the picture is drawn.
QString themeFile(const QString &key);
QIcon icon(const QString &key);
// A picture drawn from the key itself: never null.
QIcon drawnIcon(const QString &key);
// Every key's picture, in keys() order.
XeImageList imageList();

} // namespace XeIconTheme
