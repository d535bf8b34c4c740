#pragma once
// The video window viewer (`xewMovie`): a video played by QtMultimedia, with
// an optional tool bar (play, pause, stop, position), looping and speed.
// Whether it starts by itself and what happens to the node's sound is the
// page's decision; the viewer plays and stops when told.

#include "XeWinBase.h"

class QAudioOutput;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

class XeWinMovie : public XeWinBase
{
    Q_OBJECT
public:
    explicit XeWinMovie(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;
    void PlayMedia() override { PlayMovie(); }
    void StopMedia() override { StopMovie(true); }
    void ToggleMedia() override;
    // The video's frame size; waits a moment for the file's header when
    // it has not been read yet.
    QSize NaturalSize() const override;

    void PlayMovie();
    // rewind: back to the first frame.
    void StopMovie(bool rewind);
    bool IsPlaying() const;
    bool OptLoop() const { return mLoop; }
    bool OptToolBar() const { return mToolBarShown; }
    int Speed() const { return mSpeed; }
    QMediaPlayer *Player() const { return mPlayer; }

signals:
    void MovieEnded();

protected:
    void LayoutContent() override;

private:
    QVideoWidget *mVideo = nullptr;
    QWidget *mToolBar = nullptr;
    QToolButton *mPlay = nullptr;
    QToolButton *mStop = nullptr;
    QSlider *mPosition = nullptr;
    QMediaPlayer *mPlayer = nullptr;
    QAudioOutput *mAudio = nullptr;
    bool mLoop = false;
    bool mToolBarShown = false;
    int mSpeed = 100;
};
