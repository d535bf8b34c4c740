/*
 * Blocking client side of the channel. send flattens the command to one line and refuses it
 * locally when it is blank or too long. It then connects to the socket path of the application and
 * topic, writes the command with a line break and reads one answer line, with the connect, write
 * and read waits all sharing one deadline. Any failure, or an answer that is neither word, counts
 * as NoAnswer. isServed only tests whether a connection is answered, and resultName uses the same
 * words the server writes.
 */
#include "XeMessageClient.h"

#include "XeMessageChannel.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

XeMessageClient::Result XeMessageClient::send(const QString &application, const QString &topic,
                                              const QString &command, int timeoutMs)
{
    QString single = command;
    // One command per request: a line break would smuggle in a second one.
    single.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = single.toUtf8();
    if (single.trimmed().isEmpty() || bytes.size() > XeMessageChannel::kMaxCommandBytes)
        return Result::Refused;

    const QString path = XeMessageChannel::socketPath(application, topic);
    if (path.isEmpty())
        return Result::NoAnswer;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    // Each wait gets what is left of the one deadline, at least 1 ms: a 5000 ms budget that spends
    // 4990 ms connecting leaves 10 ms for writing and reading.
    if (!socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
        return Result::NoAnswer;
    socket.write(bytes + '\n');
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
        return Result::NoAnswer;
    // Waits until a whole line is buffered, stopping early once the deadline passes or the server
    // drops the connection.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState)
            break;
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    if (!socket.canReadLine())
        return Result::NoAnswer;
    const QByteArray answer = socket.readLine().trimmed();
    if (answer == XeMessageChannel::kAccepted)
        return Result::Accepted;
    if (answer == XeMessageChannel::kRefused)
        return Result::Refused;
    return Result::NoAnswer;
}

bool XeMessageClient::isServed(const QString &application, const QString &topic, int timeoutMs)
{
    QLocalSocket probe;
    probe.connectToServer(XeMessageChannel::socketPath(application, topic));
    const bool served = probe.waitForConnected(timeoutMs);
    probe.abort();
    return served;
}

QString XeMessageClient::resultName(Result result)
{
    switch (result) {
    case Result::Accepted: return QLatin1String(XeMessageChannel::kAccepted);
    case Result::Refused: return QLatin1String(XeMessageChannel::kRefused);
    case Result::NoAnswer: return QStringLiteral("no answer");
    }
    return {};
}
