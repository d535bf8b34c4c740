/*
 * Parallel lists of keys and icons, looked up by case-insensitive key; positions count from 1, so
 * 0 can mean absent.
 */
#include "XeImageList.h"

bool XeImageList::add(const QString &key, const QIcon &icon)
{
    if (key.isEmpty() || indexOf(key) > 0)
        return false;
    mKeys.append(key);
    mIcons.append(icon);
    return true;
}

int XeImageList::indexOf(const QString &key) const
{
    // Keys compare without case, as image-list keys always did.
    for (int i = 0; i < mKeys.size(); ++i)
        if (mKeys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QIcon XeImageList::icon(const QString &key) const
{
    return icon(indexOf(key));
}

QIcon XeImageList::icon(int index) const
{
    // Index 0, as returned for an unknown key, and any out-of-range index give a null icon.
    return index >= 1 && index <= mIcons.size() ? mIcons.at(index - 1) : QIcon();
}
