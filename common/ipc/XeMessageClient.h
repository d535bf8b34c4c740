#pragma once
// Sends one command to the program serving an application and topic, and
// waits for its answer. Blocking on purpose: callers are short command-line
// tools and programs handing a file to a sibling.

#include <QString>

class XeMessageClient
{
public:
    enum class Result { Accepted, Refused, NoAnswer };

    static Result send(const QString &application, const QString &topic, const QString &command,
                       int timeoutMs = 5000);
    // True when a running program serves the application and topic: it
    // answers a connection within `timeoutMs`. Nothing is sent.
    static bool isServed(const QString &application, const QString &topic, int timeoutMs = 200);
    // "accepted", "refused", "no answer".
    static QString resultName(Result result);
};
