#pragma once
// The pictures of one custom scroll bar of a text window (skins from the
// "ScrollBar" folder). Full paths in memory, relative in the file.

#include <QString>
#include <QStringList>

class XeScrollSkin
{
public:
    bool Custom = false;
    QString BackImage;
    QString CursorDownImage;
    QString CursorUpImage;
    QString LessDownImage;
    QString LessUpImage;
    QString MoreDownImage;
    QString MoreUpImage;

    // Every picture, in the order above (empty ones included).
    QStringList Files() const
    {
        return {BackImage, CursorDownImage, CursorUpImage, LessDownImage, LessUpImage, MoreDownImage, MoreUpImage};
    }

    bool operator==(const XeScrollSkin &) const = default;
};
