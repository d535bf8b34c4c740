#pragma once
// The entrance effect of a window, button or image field. Mode 0 means no
// effect; the other values name the effect the viewers play.

#include <QString>

class XeFxEffect
{
public:
    qint32 Mode = 0;        // 0 none, otherwise the effect's code
    qint32 Direction = 0;
    qint32 Speed = 0;
    qint32 Delay = 0;       // milliseconds before the effect starts
    QString SndFile;        // sound played with the effect, full path in memory

    bool IsSet() const { return Mode != 0; }
    void Initialize(const XeFxEffect &source) { *this = source; }

    bool operator==(const XeFxEffect &) const = default;
};
