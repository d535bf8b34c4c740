#pragma once
// The slide's drag-and-drop game (`DragSettings`): each entry says which
// object belongs in which area of the slide, with a sound for a right and a
// wrong drop; the slide's own sound plays once every entry is satisfied.

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>

struct XeDragEntry
{
    int ObjectIndex = 0;   // `Index` of the object to drag
    QRect Target;          // twips: where it belongs
    QString RightSndFile;
    QString WrongSndFile;

    bool operator==(const XeDragEntry &) const = default;
};

class XeDragSettings
{
public:
    bool Enabled = false;
    QString SndFile;            // every entry satisfied
    QList<XeDragEntry> Entries;

    // The entries of the object with this `Index`.
    QList<int> EntriesOf(int objectIndex) const;
    // True when an object of `Index` dropped with its centre at `centre`
    // (twips) lands in one of its targets; an object without entries is
    // never wrong.
    bool IsRightDrop(int objectIndex, const QPoint &centre) const;

    void Initialize(const XeDragSettings &other) { *this = other; }

    QJsonObject toJson(const QString &folder) const;
    static XeDragSettings fromJson(const QJsonObject &object);

    bool operator==(const XeDragSettings &) const = default;
};
