#pragma once
// A soundtrack: up to four sound files played one after the other, started
// again from the first when Loop is set, with separate volumes (percent,
// 0..100) for wave and MIDI pieces. Files are full paths in memory.

#include <QString>
#include <QStringList>

class XeSoundTrack
{
public:
    static constexpr int Slots = 4;

    XeSoundTrack() = default;
    // The pieces in order; blank entries are dropped, at most Slots kept.
    explicit XeSoundTrack(const QStringList &files, bool loop = false)
        : Loop(loop)
    {
        for (const QString &file : files)
            if (!file.trimmed().isEmpty() && Files.size() < Slots)
                Files.append(file);
    }

    QStringList Files;
    bool Loop = false;
    int WaveVolume = 100;
    int MidiVolume = 100;

    bool IsEmpty() const { return Files.isEmpty(); }
    // The volume for a piece, by its kind ("mid" and "rmi" are MIDI).
    int VolumeFor(const QString &file) const
    {
        return file.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive)
                    || file.endsWith(QLatin1String(".rmi"), Qt::CaseInsensitive)
                ? MidiVolume
                : WaveVolume;
    }

    bool operator==(const XeSoundTrack &) const = default;
};
