/*
 * Plays a video file through a QMediaPlayer into a QVideoWidget, with an optional bar of
 * play/pause, stop and a position slider along the bottom of the content area. Each Load reapplies
 * the loop, toolbar, speed and enabled settings, but sets a new source only when the file needs
 * loading. The player's signals keep the play icon and the slider in step, emit MovieEnded, pause
 * a freshly loaded video and report errors. NaturalSize may block for a short time in a local
 * event loop until the video header is known.
 */
#include "XeWinMovie.h"

#include "XeWindow.h"
#include "slides/XeSlideError.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>

namespace {
// Height of the toolbar in pixels, taken from the bottom of the content.
constexpr int kToolBarHeight = 26;
// Longest time in milliseconds that NaturalSize waits for the header.
constexpr int kHeaderWaitMs = 2000;
}

XeWinMovie::XeWinMovie(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewMovie"));
    mVideo = new QVideoWidget(this);
    mVideo->setObjectName(QStringLiteral("Object"));
    WatchMouse(mVideo);
    mPlayer = new QMediaPlayer(this);
    mAudio = new QAudioOutput(this);
    mPlayer->setAudioOutput(mAudio);
    mPlayer->setVideoOutput(mVideo);

    mToolBar = new QWidget(this);
    auto *row = new QHBoxLayout(mToolBar);
    row->setContentsMargins(2, 2, 2, 2);
    mPlay = new QToolButton(mToolBar);
    mPlay->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    mStop = new QToolButton(mToolBar);
    mStop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    mPosition = new QSlider(Qt::Horizontal, mToolBar);
    row->addWidget(mPlay);
    row->addWidget(mStop);
    row->addWidget(mPosition, 1);
    mToolBar->hide();

    connect(mPlay, &QToolButton::clicked, this, [this] {
        ToggleMedia();
    });
    connect(mStop, &QToolButton::clicked, this, [this] { StopMovie(true); });
    connect(mPlayer, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        mPlay->setIcon(style()->standardIcon(state == QMediaPlayer::PlayingState ? QStyle::SP_MediaPause
                                                                                 : QStyle::SP_MediaPlay));
    });
    // The slider counts milliseconds, so its range is the duration.
    connect(mPlayer, &QMediaPlayer::durationChanged, this, [this](qint64 ms) { mPosition->setRange(0, int(ms)); });
    connect(mPlayer, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // Setting the slider from playback emits none of its signals; sliderMoved, the only one
        // connected, follows the user's drag.
        const QSignalBlocker block(mPosition);
        mPosition->setValue(int(ms));
    });
    connect(mPosition, &QSlider::sliderMoved, this, [this](int ms) { mPlayer->setPosition(ms); });
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit MovieEnded();
        // A video that is not playing shows its first frame, not a black box.
        if (status == QMediaPlayer::LoadedMedia && mPlayer->playbackState() == QMediaPlayer::StoppedState)
            mPlayer->pause();
    });
    connect(mPlayer, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &) {
        // FileName is emptied before the report, so later errors for the same source are not
        // reported again.
        if (error != QMediaPlayer::NoError && !FileName().isEmpty()) {
            const QString file = FileName();
            SetLoadedFile(QString());
            ReportFile(file, XeSlideError::CannotLoad());
        }
    });
}

int XeWinMovie::Kind() const
{
    return XeWindow::Video;
}

bool XeWinMovie::Load(const XeWindow &window)
{
    TakeFrame(window);
    mLoop = window.OptLoop;
    mToolBarShown = window.OptToolBar;
    // A speed in percent, held to 10..400; 150 gives a playback rate of 1.5.
    mSpeed = std::clamp(window.Speed, 10, 400);
    setEnabled(window.Enabled);
    mPlayer->setLoops(mLoop ? QMediaPlayer::Infinite : 1);
    mPlayer->setPlaybackRate(mSpeed / 100.0);
    mToolBar->setVisible(mToolBarShown);
    LayoutContent();
    if (!NeedsLoading(window.FileName))
        return true;
    // A missing file is reported as NotFound, and the player's source is left as it was.
    if (!QFileInfo(window.FileName).isFile()) {
        SetLoadedFile(QString());
        ReportFile(window.FileName, XeSlideError::NotFound());
        return false;
    }
    SetLoadedFile(window.FileName);
    mPlayer->setSource(QUrl::fromLocalFile(window.FileName));
    return true;
}

void XeWinMovie::Clear()
{
    mPlayer->stop();
    mPlayer->setSource(QUrl());
    SetLoadedFile(QString());
}

QSize XeWinMovie::NaturalSize() const
{
    if (FileName().isEmpty())
        return {};
    auto known = [this] {
        // The size comes from the media's resolution metadata, else from the size the video sink
        // reports.
        const QSize size = mPlayer->metaData().value(QMediaMetaData::Resolution).toSize();
        return size.isValid() ? size : mPlayer->videoSink() ? mPlayer->videoSink()->videoSize() : QSize();
    };
    QSize size = known();
    if (size.isValid() && !size.isEmpty())
        return size;
    // The header is read in the background; a window saved at 0 x 0 needs it now.
    QEventLoop loop;
    // The wait ends after kHeaderWaitMs, when a size becomes known, or when the media proves
    // invalid; user input is held off meanwhile.
    QTimer::singleShot(kHeaderWaitMs, &loop, &QEventLoop::quit);
    connect(mPlayer, &QMediaPlayer::metaDataChanged, &loop, [&] {
        if (known().isValid())
            loop.quit();
    });
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia || known().isValid())
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    size = known();
    // An unknown or zero size gives an empty QSize.
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

void XeWinMovie::PlayMovie()
{
    // Without a loaded file, play is not started.
    if (!FileName().isEmpty())
        mPlayer->play();
}

void XeWinMovie::StopMovie(bool rewind)
{
    // Rewind stops, which returns the player to the start; otherwise it pauses where it is.
    if (rewind)
        mPlayer->stop();
    else
        mPlayer->pause();
}

void XeWinMovie::ToggleMedia()
{
    if (IsPlaying())
        StopMovie(false);
    else
        PlayMovie();
}

bool XeWinMovie::IsPlaying() const
{
    return mPlayer->playbackState() == QMediaPlayer::PlayingState;
}

void XeWinMovie::LayoutContent()
{
    // Nothing is placed until the video widget exists.
    if (!mVideo)
        return;
    QRect area = ContentRect();
    if (mToolBarShown) {
        // The toolbar takes the bottom kToolBarHeight pixels and the video gets the rest; with the
        // toolbar hidden the video fills the content.
        mToolBar->setGeometry(area.left(), area.bottom() - kToolBarHeight + 1, area.width(), kToolBarHeight);
        area.setBottom(area.bottom() - kToolBarHeight);
    }
    mVideo->setGeometry(area);
}
