#pragma once
// The trail of visited nodes behind the "back" commands: one entry per
// recorded visit, across documents. An entry is handed out as the three
// fields "document path|node|section flag" (the flag "0" for a node that
// does not start a section). The trail is a value: a caller that may refuse
// a jump copies it first and puts the copy back.

#include <QList>
#include <QString>

class XeTrail
{
public:
    struct Entry
    {
        QString Document;
        int Node = 0;
        bool Section = false;

        QString Data() const;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    void Add(const QString &document, int node, bool section);
    // The entry before the current one, forgetting the current one; empty
    // when there is no earlier entry, and then the trail stays as it is.
    QString Back();
    void Clear() { mEntries.clear(); }

    bool IsEmpty() const { return mEntries.isEmpty(); }
    int Count() const { return int(mEntries.size()); }
    const QList<Entry> &Entries() const { return mEntries; }
    friend bool operator==(const XeTrail &, const XeTrail &) = default;

    // The parts of an entry's data.
    static QString DocumentOf(const QString &data);
    static int NodeOf(const QString &data);
    static bool IsSection(const QString &data);

private:
    QList<Entry> mEntries;
};
