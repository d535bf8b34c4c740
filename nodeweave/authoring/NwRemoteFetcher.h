#pragma once
// Fetches the files of a remote document over HTTP into its download
// folder. Each fetch lets events run until the file is there, so a
// progress window can draw and its cancel button can stop the transfer.
// Only http and https addresses are fetched, redirects never lead to a
// less safe scheme, and every file lands inside the download folder.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class NwRemoteFetcher : public QObject
{
    Q_OBJECT
public:
    explicit NwRemoteFetcher(QObject *parent = nullptr);
    ~NwRemoteFetcher() override;

    // Fetches `url` into `target`, written whole or not at all. False when
    // it failed or was cancelled; errorString() says why.
    bool fetch(const QUrl &url, const QString &target);
    // The document `relativeDocument` below `webFolder`, then every file it
    // names that lies inside `folder`; a file the site lacks is skipped
    // (the document shows it missing), anything else stops the fetch.
    bool fetchDocument(const QUrl &webFolder, const QString &relativeDocument, const QString &folder);

    void cancel();
    bool cancelled() const { return mCancelled; }
    QString errorString() const { return mError; }
    // The last status the server gave (404 for a missing file).
    int lastStatus() const { return mStatus; }
    // The address of `relative` (a "/"-separated name) below `webFolder`.
    static QUrl addressOf(const QUrl &webFolder, const QString &relative);

signals:
    // A file started: its name, its number (from 1) and how many there are.
    void fileStarted(const QString &name, int number, int count);
    void progressed(qint64 received, qint64 total);

private:
    QNetworkAccessManager *mNetwork = nullptr;
    QPointer<QNetworkReply> mReply;
    QString mError;
    int mStatus = 0;
    bool mCancelled = false;
};
