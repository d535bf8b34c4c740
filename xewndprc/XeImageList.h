#pragma once
// A keyed list of pictures, as the tool bars and the menu library share
// them. Indexes count from 1; the first picture doubles as the check mark
// of checked menu items that carry a picture.

#include <QIcon>
#include <QList>
#include <QString>

class XeImageList
{
public:
    // False when the key is empty or already present.
    bool add(const QString &key, const QIcon &icon);
    bool contains(const QString &key) const { return indexOf(key) > 0; }
    // 1-based; 0 when absent.
    int indexOf(const QString &key) const;
    QIcon icon(const QString &key) const;
    QIcon icon(int index) const;
    int count() const { return int(mKeys.size()); }
    QStringList keys() const { return mKeys; }

private:
    QStringList mKeys;
    QList<QIcon> mIcons;
};
