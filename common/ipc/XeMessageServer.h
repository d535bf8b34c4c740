#pragma once
// Receives the commands other programs send to one application and topic:
// one UTF-8 command per connection, ended by a line break, answered
// "accepted" or "refused" by the handler.

#include "XeMessageChannel.h"

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

class XeMessageServer : public QObject
{
    Q_OBJECT
public:
    // Returns whether the command was carried out.
    using Handler = std::function<bool(const QString &command)>;

    XeMessageServer(QString application, QString topic, QObject *parent = nullptr);
    ~XeMessageServer() override;

    void setHandler(Handler handler) { mHandler = std::move(handler); }
    // Who may send: by default callers running as this user
    // (XeMessageChannel::isOwnUser); tests hand in a check that refuses.
    void setPeerCheck(std::function<bool(qintptr socketDescriptor)> check) { mPeerCheck = std::move(check); }
    // How long a caller may stay silent before it is dropped.
    void setIdleTimeout(int ms) { mIdleTimeoutMs = ms; }
    // False when another running program already serves the name, or the
    // socket could not be made; errorString() says which.
    bool listen();
    bool isListening() const;
    QString socketPath() const { return mPath; }
    QString errorString() const { return mError; }

signals:
    // After each command, with the answer given.
    void commandReceived(const QString &command, bool accepted);

private:
    void acceptConnections();
    void readCommand(QLocalSocket *socket);

    QString mApplication;
    QString mTopic;
    QString mPath;
    QString mError;
    QLocalServer *mServer = nullptr;
    Handler mHandler;
    std::function<bool(qintptr)> mPeerCheck = XeMessageChannel::isOwnUser;
    int mIdleTimeoutMs = XeMessageChannel::kIdleTimeoutMs;
};
