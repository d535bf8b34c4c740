#include "XeMessageServer.h"

#include "XeMessageChannel.h"
#include "XeMessageClient.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

XeMessageServer::XeMessageServer(QString application, QString topic, QObject *parent)
    : QObject(parent), mApplication(application), mTopic(topic)
{
    mPath = XeMessageChannel::socketPath(application, topic, &mError);
}

XeMessageServer::~XeMessageServer()
{
    if (mServer)
        mServer->close();
}

bool XeMessageServer::isListening() const
{
    return mServer && mServer->isListening();
}

bool XeMessageServer::listen()
{
    if (isListening())
        return true;
    if (mPath.isEmpty())
        return false;   // no private folder: mError says why
    // A socket file left by a program that crashed answers nobody: remove
    // it. One that answers belongs to a running instance: leave it alone.
    if (XeMessageClient::isServed(mApplication, mTopic)) {
        mError = QStringLiteral("already served: %1").arg(mPath);
        return false;
    }
    QLocalServer::removeServer(mPath);
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!mServer->listen(mPath)) {
        mError = mServer->errorString();
        delete mServer;
        mServer = nullptr;
        return false;
    }
    connect(mServer, &QLocalServer::newConnection, this, &XeMessageServer::acceptConnections);
    return true;
}

void XeMessageServer::acceptConnections()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
        // The folder and the socket's mode keep other accounts out; this
        // check holds even when they were got wrong.
        if (!mPeerCheck(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A caller that connects and says nothing must not hold a connection for ever.
        QTimer::singleShot(mIdleTimeoutMs, socket, [socket] {
            if (!socket->property("answered").toBool()) {
                socket->abort();
                socket->deleteLater();
            }
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readCommand(socket); });
        if (socket->bytesAvailable() > 0)
            readCommand(socket);
    }
}

void XeMessageServer::readCommand(QLocalSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > XeMessageChannel::kMaxCommandBytes) {
            socket->setProperty("answered", true);
            socket->write(QByteArray(XeMessageChannel::kRefused) + '\n');
            socket->disconnectFromServer();
        }
        return;
    }
    socket->setProperty("answered", true);
    const QString command = QString::fromUtf8(socket->readLine()).trimmed();
    // The handler may run a long command that lets events through; the
    // socket must survive that, so it is only deleted after the answer.
    const bool accepted = mHandler && !command.isEmpty() && mHandler(command);
    if (socket->state() == QLocalSocket::ConnectedState) {
        socket->write(QByteArray(accepted ? XeMessageChannel::kAccepted : XeMessageChannel::kRefused) + '\n');
        socket->flush();
        socket->disconnectFromServer();
    }
    emit commandReceived(command, accepted);
}
