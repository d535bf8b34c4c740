#include "XeDocSource.h"

#include "XeStoredPath.h"
#include "XeIniFile.h"
#include "XeUtility.h"
#include "XeZipArchive.h"

#include <QDir>
#include <QTemporaryDir>

QString XeDocSource::LocalFile(const QString &name) const
{
    if (name.isEmpty())
        return {};
    // An update or a mirror holds only names inside its folder; an outside
    // name is never looked up (nor, later, fetched or written) there.
    switch (Mode) {
    case Update: {
        const XeStoredPath::Resolved fromUpdate = XeStoredPath::ResolveInside(Location, name);
        if (!Location.isEmpty() && fromUpdate.inside && XeUtility::FileExists(fromUpdate.path))
            return fromUpdate.path;
        break;
    }
    case Remote: {
        const QString folder = XeUtility::GetToken(Location, 2);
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
    const QString folder = Mode == Remote && !XeUtility::GetToken(Location, 2).isEmpty()
        ? XeUtility::GetToken(Location, 2) : mDocFolder;
    return !XeStoredPath::ResolveInside(folder, name).inside;
}

bool XeDocSource::Unpack(QString *error)
{
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/arvendo-compatto-XXXXXX"));
    if (!folder->isValid()) {
        if (error)
            *error = QStringLiteral("Impossibile creare la cartella temporanea (%1).").arg(folder->errorString());
        return false;
    }
    if (!XeZipArchive::Unpack(Location, folder->path(), error))
        return false;
    mUnpacked = std::move(folder);
    return true;
}

QString XeDocSource::UpdateFolder(const QString &documentFolder)
{
    const QString ini = documentFolder + QStringLiteral("/XeUpdate.ini");
    if (!XeUtility::FileExists(ini))
        return {};
    const QString source = XeIniFile(ini).value(QStringLiteral("Arvendo Update System"), QStringLiteral("SourceDir")).trimmed();
    if (source.isEmpty())
        return {};
    const QString folder = XeUtility::ResolvePath(source, documentFolder);
    return XeUtility::FolderExists(folder) ? folder : QString();
}

QString XeDocSource::UnpackedFolder() const
{
    return mUnpacked ? mUnpacked->path() : QString();
}

void XeDocSource::Release()
{
    mUnpacked.reset();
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
