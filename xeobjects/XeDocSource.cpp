#include "XeDocSource.h"

#include "XeUtility.h"

QString XeDocSource::LocalFile(const QString &name) const
{
    if (name.isEmpty())
        return {};
    switch (Mode) {
    case Update: {
        const QString fromUpdate = XeUtility::ResolvePath(name, Location);
        if (!Location.isEmpty() && XeUtility::FileExists(fromUpdate))
            return fromUpdate;
        break;
    }
    case Remote: {
        const QString folder = XeUtility::GetToken(Location, 2);
        if (!folder.isEmpty())
            return XeUtility::ResolvePath(name, folder);
        break;
    }
    default:
        break;
    }
    return XeUtility::ResolvePath(name, mDocFolder);
}

void XeDocSource::Release()
{
    if (Mode == Compact) {
        Mode = Local;
        Location.clear();
    }
}

void XeDocSource::Clear()
{
    Location.clear();
    Mode = Local;
    mFiles.clear();
}

void XeDocSource::AddFile(const QString &name)
{
    if (!name.isEmpty() && !mFiles.contains(name))
        mFiles.append(name);
}
