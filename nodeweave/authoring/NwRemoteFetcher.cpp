/*
 * Downloads a document and every file it uses from a web folder into a local folder, one blocking
 * HTTP GET at a time inside a local event loop. fetchDocument resets the cancel flag, fetches and
 * loads the document, and collects the files it names relative to the download folder. It then
 * fetches each file in turn, adding the files that downloaded slides name as it goes. fetch keeps
 * the last HTTP status and an error text in mStatus and mError. cancel sets a flag and aborts the
 * current reply, and every later fetch honours the flag until the next fetchDocument.
 */
#include "NwRemoteFetcher.h"

#include "XeContainedPath.h"
#include "XeDocument.h"
#include "XeSaveFile.h"
#include "XeUtility.h"
#include "slides/XeSlideDoc.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// 2^30 bytes (1,073,741,824), the most one download may accumulate, checked as data arrives.
constexpr qint64 kMaxFileBytes = qint64(1) << 30;
}

NwRemoteFetcher::NwRemoteFetcher(QObject *parent) : QObject(parent), mNetwork(new QNetworkAccessManager(this))
{
    // Redirects are followed except from https to http.
    mNetwork->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

NwRemoteFetcher::~NwRemoteFetcher() = default;

void NwRemoteFetcher::cancel()
{
    mCancelled = true;
    if (mReply)
        mReply->abort();
}

QUrl NwRemoteFetcher::addressOf(const QUrl &webFolder, const QString &relative)
{
    QUrl step;
    step.setPath(relative);
    return webFolder.resolved(step);
}

bool NwRemoteFetcher::fetch(const QUrl &url, const QString &target)
{
    mError.clear();
    mStatus = 0;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        mError = QStringLiteral("Indirizzo non ammesso (%1).").arg(url.toString());
        return false;
    }
    if (mCancelled) {
        mError = QStringLiteral("Operazione annullata.");
        return false;
    }
    QNetworkRequest request(url);
    QNetworkReply *reply = mNetwork->get(request);
    mReply = reply;
    QByteArray bytes;
    bool tooLarge = false;
    connect(reply, &QNetworkReply::downloadProgress, this, &NwRemoteFetcher::progressed);
    // Bytes accumulate as they arrive. Passing the cap aborts the reply, which then finishes and
    // is reported as too large.
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        bytes += reply->readAll();
        if (bytes.size() > kMaxFileBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop runs only when the reply has not already finished. Whatever is still buffered is
    // read afterwards.
    if (!reply->isFinished())
        loop.exec();
    bytes += reply->readAll();
    mStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    // Cancellation and the size cap are checked before the network error, so an aborted reply
    // reports its real reason rather than the abort text.
    if (mCancelled) {
        mError = QStringLiteral("Operazione annullata.");
        return false;
    }
    if (tooLarge) {
        mError = QStringLiteral("File troppo grande (%1).").arg(url.toString());
        return false;
    }
    if (error != QNetworkReply::NoError) {
        mError = QStringLiteral("%1 (%2).").arg(url.toString(), errorText);
        return false;
    }
    QDir().mkpath(XeUtility::GetFolder(target));
    QString why;
    if (!XeSaveFile::write(target, bytes, &why)) {
        mError = QStringLiteral("%1 (%2).").arg(target, why);
        return false;
    }
    return true;
}

bool NwRemoteFetcher::fetchDocument(const QUrl &webFolder, const QString &relativeDocument, const QString &folder)
{
    mCancelled = false;
    // An empty result means the name falls outside the folder, and it is rejected before any
    // request.
    const QString documentFile = XeContainedPath::resolve(folder, relativeDocument);
    if (documentFile.isEmpty()) {
        mError = QStringLiteral("Il nome del documento non è valido (%1).").arg(relativeDocument);
        return false;
    }
    emit fileStarted(relativeDocument, 1, 1);
    if (!fetch(addressOf(webFolder, relativeDocument), documentFile))
        return false;
    XeDocument document;
    if (!document.Open(documentFile) || !document.Load()) {
        mError = document.LastError();
        return false;
    }
    // The names the document uses, as the site lays them out below the
    // download folder.
    QStringList names;
    auto add = [&](const QString &file) {
        const QString relative = QDir(folder).relativeFilePath(file);
        // Paths that fall outside the download folder are logged and skipped, and duplicates are
        // kept once.
        if (XeContainedPath::resolve(folder, relative).isEmpty()) {
            XeUtility::Log(QStringLiteral("Global.OpenDoc: file esterno alla cartella di scaricamento, non scaricato (%1)").arg(file));
            return;
        }
        if (!names.contains(relative))
            names << relative;
    };
    for (const QString &file : document.Files())
        add(file);
    // names can grow while the loop runs, because slides add their files, so the total passed to
    // fileStarted can rise.
    for (int i = 0; i < names.size(); ++i) {
        emit fileStarted(names.at(i), i + 1, int(names.size()));
        const QString target = XeContainedPath::resolve(folder, names.at(i));
        if (fetch(addressOf(webFolder, names.at(i)), target)) {
            // A slide names pictures, sounds and videos of its own.
            if (XeUtility::GetExtension(target).compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0) {
                XeSlideDoc slide;
                if (slide.Load(target))
                    for (const XeSlideFile &used : slide.UsedFiles())
                        add(XeUtility::ResolvePath(used.FileName, XeUtility::GetFolder(target)));
            }
            continue;
        }
        // Cancellation stops everything and a 404 is logged and skipped. Any other failure ends
        // the download with fetch's mError.
        if (mCancelled)
            return false;
        if (mStatus == 404) {
            XeUtility::Log(QStringLiteral("Global.OpenDoc: file non presente sul sito (%1)").arg(names.at(i)));
            continue;
        }
        return false;
    }
    return true;
}
