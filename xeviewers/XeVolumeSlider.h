#pragma once
// The small volume slider the sound control shows where the reader clicked:
// a vertical slider from 0 to 100 in a frame that closes when the reader
// clicks elsewhere.

#include <QFrame>

class QSlider;

class XeVolumeSlider : public QFrame
{
    Q_OBJECT
public:
    explicit XeVolumeSlider(QWidget *parent = nullptr);

    void SetVolume(int percent);
    int Volume() const;
    // Shows the slider with its top-left corner at a global position.
    void ShowAt(const QPoint &global);

signals:
    void VolumeChosen(int percent);

private:
    QSlider *mSlider;
};
