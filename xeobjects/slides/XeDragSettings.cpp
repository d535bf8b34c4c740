/*
 * Drag-and-drop game of a slide: finding an object's entries, judging a drop by the object's
 * centre, and JSON in which file paths pass through storedPath on write and loadedPath on read.
 */
#include "XeDragSettings.h"

#include "slides/XeSlideJson.h"

#include <QJsonArray>

using namespace XeSlideJson;

// Returns positions in Entries, not copies; one object may have several entries and so several
// allowed targets.
QList<int> XeDragSettings::EntriesOf(int objectIndex) const
{
    QList<int> found;
    for (int i = 0; i < Entries.size(); ++i)
        if (Entries.at(i).ObjectIndex == objectIndex)
            found.append(i);
    return found;
}

bool XeDragSettings::IsRightDrop(int objectIndex, const QPoint &centre) const
{
    const QList<int> mine = EntriesOf(objectIndex);
    // An object with no entries is never judged wrong.
    if (mine.isEmpty())
        return true;
    // Any one matching target is enough, and a centre on a target's edge counts as inside, as
    // QRect::contains does by default.
    for (int i : mine)
        if (Entries.at(i).Target.contains(centre))
            return true;
    return false;
}

QJsonObject XeDragSettings::toJson(const QString &folder) const
{
    QJsonArray entries;
    for (const XeDragEntry &e : Entries) {
        entries.append(QJsonObject{
            {QStringLiteral("object"), e.ObjectIndex},
            {QStringLiteral("left"), e.Target.left()},
            {QStringLiteral("top"), e.Target.top()},
            {QStringLiteral("width"), e.Target.width()},
            {QStringLiteral("height"), e.Target.height()},
            {QStringLiteral("rightSndFile"), storedPath(e.RightSndFile, folder)},
            {QStringLiteral("wrongSndFile"), storedPath(e.WrongSndFile, folder)},
        });
    }
    return {
        {QStringLiteral("enabled"), Enabled},
        {QStringLiteral("sndFile"), storedPath(SndFile, folder)},
        {QStringLiteral("entries"), entries},
    };
}

XeDragSettings XeDragSettings::fromJson(const QJsonObject &o)
{
    XeDragSettings s;
    s.Enabled = boolean(o, QStringLiteral("enabled"), false);
    s.SndFile = loadedPath(text(o, QStringLiteral("sndFile")));
    for (const QJsonValue &v : o.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject e = v.toObject();
        XeDragEntry entry;
        // The object index is kept within 0 to 1000000.
        entry.ObjectIndex = integer(e, QStringLiteral("object"), 0, 0, 1000000);
        // Width and height are read as at least 0, so a stored target never has a negative size.
        entry.Target = QRect(integer(e, QStringLiteral("left"), 0, -kMaxTwips, kMaxTwips),
                             integer(e, QStringLiteral("top"), 0, -kMaxTwips, kMaxTwips),
                             integer(e, QStringLiteral("width"), 0, 0, kMaxTwips),
                             integer(e, QStringLiteral("height"), 0, 0, kMaxTwips));
        entry.RightSndFile = loadedPath(text(e, QStringLiteral("rightSndFile")));
        entry.WrongSndFile = loadedPath(text(e, QStringLiteral("wrongSndFile")));
        // Entries keep their stored order, which is also the order EntriesOf reports them in.
        s.Entries.append(entry);
    }
    return s;
}
