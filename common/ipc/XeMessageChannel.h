#pragma once
// Where the local socket of one application and topic lives. Each user has
// their own sockets, in a folder only they may enter ($XDG_RUNTIME_DIR, else
// a 0700 folder of theirs in the temporary folder); the name carries the
// user id, and the server checks each caller's user id, so another account
// can neither send commands nor squat a name.

#include <QString>

namespace XeMessageChannel {

// "Arvendo Nodeweave" + "ArvendoDoc" -> <runtime folder>/arvendo-<uid>-Arvendo_Nodeweave-ArvendoDoc;
// "" (and `error` says why) when no private folder can be had.
QString socketPath(const QString &application, const QString &topic, QString *error = nullptr);
// True when the peer of the connected local socket runs as this user.
bool isOwnUser(qintptr socketDescriptor);
// "Arvendo Nodeweave|ArvendoDoc" -> the application and topic; false when either is empty.
bool splitService(const QString &service, QString *application, QString *topic);

// The services the suite's programs listen on.
inline const QString kNodeweaveApplication = QStringLiteral("Arvendo Nodeweave");
inline const QString kNodeweaveTopic = QStringLiteral("ArvendoDoc");
inline const QString kScribewellApplication = QStringLiteral("Arvendo Scribewell");
inline const QString kScribewellTopic = QStringLiteral("ArvendoScribewell");

// The answers a server writes back, one line each.
inline constexpr const char *kAccepted = "accepted";
inline constexpr const char *kRefused = "refused";
// A command longer than this is refused unread: the protocol carries
// short command strings and paths, nothing more.
inline constexpr int kMaxCommandBytes = 64 * 1024;
// A caller that has sent no whole command by then is dropped.
inline constexpr int kIdleTimeoutMs = 5000;

} // namespace XeMessageChannel
