#pragma once
// Movement of a moving text or an animation across the slide, and the
// turn of a rotated text (`MoveEffect`). The positions are a pure function
// of the elapsed time, so a display can stop, restart and skip at will.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class XeMoveEffect
{
public:
    enum MoveModes { Still = 0, RightToLeft = 1, LeftToRight = 2, BottomToTop = 3, TopToBottom = 4 };
    enum RotationModes { NoRotation = 0, Rotate = 1 };

    QString PictureFile;     // background picture of a moving text
    int MoveMode = Still;
    int RotationMode = NoRotation;
    int Speed = 60;          // pixels per second
    bool Loop = true;        // enter again from the other edge after leaving

    static constexpr int kRotationMs = 1000;

    bool Moves() const { return MoveMode != Still && Speed > 0; }
    // Where the object of `rect` stands after `elapsedMs` on a slide of
    // `slide` (both twips); nullopt once it left for good (no loop).
    std::optional<QPointF> PositionAt(qint64 elapsedMs, const QRectF &rect, const QRectF &slide) const;
    // The angle a rotated text shows after `elapsedMs` when it turns into `angle`.
    double RotationAt(qint64 elapsedMs, double angle) const;

    void Initialize(const XeMoveEffect &other) { *this = other; }

    // Names every stored member once for the slide file; see XeSoundSettings::Visit.
    template <typename V, typename M>
    static void Visit(V &v, M &m)
    {
        static const XeMoveEffect d;
        v.path("pictureFile", m.PictureFile);
        v.num("moveMode", m.MoveMode, d.MoveMode, Still, TopToBottom);
        v.num("rotationMode", m.RotationMode, d.RotationMode, NoRotation, Rotate);
        v.num("speed", m.Speed, d.Speed, 0, 2000);
        v.flag("loop", m.Loop, d.Loop);
    }

    bool operator==(const XeMoveEffect &) const = default;
};
