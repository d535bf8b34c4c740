#include "NwFileImport.h"

#include "XeFileRead.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool NwFileImport::SameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size())
        return false;
    if (XeFileRead::openRegular(first) != XeFileRead::Status::Ok
        || XeFileRead::openRegular(second) != XeFileRead::Status::Ok)
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    while (!first.atEnd())
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    return true;
}

QString NwFileImport::FreeName(const QString &folder, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            return name;
    }
}

QString NwFileImport::CopyIn(const QString &source, const QString &folder)
{
    const QFileInfo from(source);
    const XeStoredPath::Resolved target = XeStoredPath::ResolveInside(folder, from.fileName());
    const auto failed = [&](const QString &path) {
        mUi.showMessage(MessageIcon::Warning, mTitle,
                        QStringLiteral("Impossibile copiare il file\n\n%1\n\nnella cartella del documento:\n\n%2")
                            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(path)));
        return QString();
    };
    if (!from.isFile() || !target.inside || target.path.isEmpty())
        return failed(folder);
    if (from.canonicalFilePath() == QFileInfo(target.path).canonicalFilePath())
        return target.path;
    QString path = target.path;
    if (QFileInfo::exists(path)) {
        if (SameContent(source, path))
            return path;
        if (mUi.ask(MessageIcon::Question, mTitle, path + QStringLiteral("\nFile già esistente.\n\nSostituire il file?"),
                    MessageButtons::YesNo, Answer::No)
            != Answer::Yes)
            path = QDir(folder).filePath(FreeName(folder, from.fileName()));
    }
    if (!XeUtility::CopyFileAs(source, path))
        return failed(path);
    return path;
}
