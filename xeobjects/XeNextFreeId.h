#pragma once
// Ids of windows, buttons, fields and links are 16-bit and positive.

#include <QSet>

#include <limits>

// The lowest id above every id in use, or the lowest free one when the top
// is taken; 0 when every id is used.
template <typename List, typename IdOf>
qint16 XeNextFreeId(const List &items, IdOf idOf)
{
    QSet<qint16> used;
    qint16 top = 0;
    for (const auto &item : items) {
        const qint16 id = idOf(item);
        used.insert(id);
        top = qMax(top, id);
    }
    if (top < std::numeric_limits<qint16>::max())
        return qint16(top + 1);
    for (qint16 id = 1; id < std::numeric_limits<qint16>::max(); ++id) {
        if (!used.contains(id))
            return id;
    }
    return 0;
}
