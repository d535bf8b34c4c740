// Sends one command to a running program of the suite and prints its
// answer: "accepted" (exit 0), "refused" (exit 1) or "no answer" (exit 2).

#include "ipc/XeMessageChannel.h"
#include "ipc/XeMessageClient.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString application, topic;
    if (args.size() != 2 || !XeMessageChannel::splitService(args.at(0), &application, &topic)) {
        err << "uso: arvendo-send \"APPLICAZIONE|ARGOMENTO\" \"COMANDO\"\n";
        return 64;
    }
    const auto result = XeMessageClient::send(application, topic, args.at(1));
    out << XeMessageClient::resultName(result) << '\n';
    switch (result) {
    case XeMessageClient::Result::Accepted: return 0;
    case XeMessageClient::Result::Refused: return 1;
    case XeMessageClient::Result::NoAnswer: return 2;
    }
    return 2;
}
