/*
 * Maps stored names to local paths by mode, each against one folder: the update folder, the mirror
 * folder after the bar in Location, or the document folder.
 */
#include "XeDocSource.h"

#include "XeStoredPath.h"
#include "XeUtility.h"

QString XeDocSource::LocalFile(const QString &name) const
{
    if (name.isEmpty())
        return {};
    // An update or a mirror holds only names inside its folder; an outside
    // name is never looked up (nor, later, fetched or written) there.
    switch (Mode) {
    case Update: {
        const XeStoredPath::Resolved fromUpdate = XeStoredPath::ResolveInside(Location, name);
        // The update copy wins only when it lies inside that folder and exists; otherwise the
        // document folder's copy is used.
        if (!Location.isEmpty() && fromUpdate.inside && XeUtility::FileExists(fromUpdate.path))
            return fromUpdate.path;
        break;
    }
    case Remote: {
        const QString folder = XeUtility::GetToken(Location, 2);
        // The mirror path is returned whether or not the file is there yet.
        if (!folder.isEmpty())
            return XeStoredPath::ResolveInside(folder, name).path;
        break;
    }
    default:
        break;
    }
    return XeStoredPath::ResolveInside(mDocFolder, name).path;
}

bool XeDocSource::IsOutside(const QString &name) const
{
    // Chosen the way LocalFile chooses for mode 2; mode 1 names are judged against the document
    // folder.
    const QString folder = Mode == Remote && !XeUtility::GetToken(Location, 2).isEmpty()
        ? XeUtility::GetToken(Location, 2) : mDocFolder;
    return !XeStoredPath::ResolveInside(folder, name).inside;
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
    // The document folder and Country are kept.
    mFiles.clear();
}

void XeDocSource::AddFile(const QString &name)
{
    if (!name.isEmpty() && !mFiles.contains(name))
        mFiles.append(name);
}
