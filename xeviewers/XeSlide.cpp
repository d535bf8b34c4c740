/*
 * Shows a slide, a background and its objects, as a viewer driven by a millisecond clock.
 * mClockMs, advanced by a timer from measured wall time, decides for each object when its entrance
 * starts and how far it has gone (Timing), and computeStates turns this into the drawing state
 * (XeObjectState) the renderer paints. ShowSlide schedules the entrances one after another and
 * restarts the clock; Advance makes objects appear (sounds, videos), recomputes the states and
 * emits EffectsFinished once the clock passes the last entrance. A sound that waits for its end
 * holds the clock through mHoldIndex until it ends or fails. In run mode draggable objects can be
 * moved and dropped on targets; buttons and fields are drawn as overlays.
 */
#include "XeSlide.h"

#include "IXeSound.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// The clock moves by the wall time measured between ticks, not by this interval, so a late tick
// does not slow the effects.
constexpr int kTickMs = 30;

// The movement of a moving text or an animation; nullptr for other kinds.
const XeMoveEffect *moveEffectOf(const XeSlideObject &object)
{
    // Only these two kinds have a MoveEffect; the cast follows the type test.
    if (object.ObjType() == XeSlideObject::MovingText)
        return &static_cast<const XeTextObject &>(object).MoveEffect;
    if (object.ObjType() == XeSlideObject::Animation)
        return &static_cast<const XeAnimationObject &>(object).MoveEffect;
    return nullptr;
}

// How long the object's entrance effect runs; it depends on the object's size.
qint64 entranceMs(const XeSlideObject &object)
{
    // The larger side in pixels sets the duration: 3000 by 1500 twips passes 3000 / PerPixel.
    return object.FxEffect.DurationMs(int(qMax(object.Width, object.Height) / double(XeTwips::PerPixel)));
}
} // namespace

XeSlide::XeSlide(QWidget *parent) : IXeViewer(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    mTimer.setInterval(kTickMs);
    connect(&mTimer, &QTimer::timeout, this, &XeSlide::tick);
}

XeSlide::~XeSlide()
{
    // The players are children of this control; they are stopped and cut off before it goes.
    StopMedia();
}

QSize XeSlide::sizeHint() const
{
    return XeSlideRenderer::PixelSize(mSlide, mZoom);
}

// ---------------------------------------------------------------- viewer

int XeSlide::Kind() const
{
    return XeWindow::Background;
}

bool XeSlide::Load(const XeWindow &window)
{
    const XeViewerEnvironment &env = Environment();
    // A language from the environment also sets mLanguageSet, so ShowSlide does not replace it
    // with the slide's own.
    SetLanguage(env.Country);
    SetButtonSound(env.ButtonSound);
    // A node's background plays its sounds through the reader's control in reader mode.
    SetSoundControl(env.Sound);
    XeSlideDoc slide;
    slide.Source().Location = env.SourceLocation;
    slide.Source().Mode = env.SourceMode;
    // Even when loading fails the slide is set and placed; only the result tells the failure.
    const bool loaded = slide.LoadBackground(window.FileName, window.Width, window.Height, window.FxEffect);
    if (!loaded)
        emit FileError(slide.ErrorText());
    SetSlide(slide);
    SetButtons(window.Btn());
    SetTextFields(window.Txf());
    SetImageFields(window.Imf());
    // Shown without effects; PlayEntrance shows it again with them.
    Show(false);
    MoveTwips(QRect(window.Left, window.top, window.Width, window.Height));
    return loaded;
}

void XeSlide::PlayEntrance(const XeFxEffect &)
{
    show();
    // The effect passed is not used; the entrances come from the slide's objects.
    Show(true);
}

// ---------------------------------------------------------------- showing

void XeSlide::ShowSlide(double zoom, bool run, bool effects, const XeSlideDoc &slide)
{
    // Old players are stopped first: their callbacks refer to object indexes of the slide being
    // replaced.
    StopMedia();
    mSlide = slide;
    // Zoom is kept between 0.01 and 16.
    mZoom = qBound(0.01, zoom, 16.0);
    // A slide far larger than any screen (a damaged file) is shown smaller.
    const QSize size = XeSlideRenderer::PixelSize(mSlide, mZoom);
    // A slide whose larger side would come out twice kMaxRenderSide has its zoom halved, bringing
    // that side down to kMaxRenderSide.
    if (qMax(size.width(), size.height()) > XeSlideRenderer::kMaxRenderSide)
        mZoom *= double(XeSlideRenderer::kMaxRenderSide) / qMax(size.width(), size.height());
    mRun = run;
    mEffects = effects;
    mErrors.clear();
    mReportedErrors = 0;
    mRenderer.ClearErrors();
    // A picture may have changed on disk since the last showing (the graphic editor).
    mRenderer.Cache().Clear();
    if (!mLanguageSet)
        mRenderer.SetLanguage(mSlide.Source().Language.Country());
    mDragging = 0;
    mOrigins.clear();
    // Position 1 is the background, so the search starts at 2; the start places are kept for
    // Backspace and for a wrong drop.
    for (int i = 2; i <= mSlide.Count(); ++i)
        if (mSlide.Object(i)->DragDrop.Enabled)
            mOrigins.insert(mSlide.Object(i)->Index, mSlide.Object(i)->Rect().topLeft());
    resize(XeSlideRenderer::PixelSize(mSlide, mZoom));
    schedule(effects);
    mShown = true;
    mRunning = true;
    // The first tick measures from here; Advance(0) makes every object starting at 0 appear and
    // computes the states before the first paint.
    mWall.restart();
    Advance(0);
    mTimer.start();
}

void XeSlide::Show(bool effects)
{
    // ShowSlide gets a copy rather than a reference to mSlide, which it overwrites.
    const XeSlideDoc slide = mSlide;
    ShowSlide(1.0, mPlayMode, effects, slide);
}

void XeSlide::ShowObject(double zoom, bool effects, bool isNew, bool unused, const XeSlideObject &object)
{
    Q_UNUSED(isNew);
    Q_UNUSED(unused);
    // The first object after ClearSlide starts an empty slide.
    if (!mShown) {
        mShown = true;
        mSlide.Clear();
    }
    mZoom = qBound(0.01, zoom, 16.0);
    int index = object.Index;
    const int position = index > 0 ? mSlide.PositionOf(index) : 0;
    XeSlideObject *target = position > 0 ? mSlide.Object(position) : nullptr;
    // Initialize takes the new data in place when it can; the object keeps its index and position.
    if (target && target->Initialize(object)) {
        // redrawn in place
    } else if (object.ObjType() == XeSlideObject::Background) {
        mSlide.AddObject(object.Clone());
        index = mSlide.Background()->Index;
    } else {
        // Otherwise the old object is removed and the clone appended as the last object, its index
        // read from there.
        if (position > 0)
            mSlide.RemoveObject(position);
        auto copy = object.Clone();
        mSlide.AddObject(std::move(copy));
        index = mSlide.Object(mSlide.Count())->Index;
    }
    Timing timing;
    // Timed from the clock as it stands; without effects the duration stays 0 and the object is
    // whole at once.
    timing.Start = mClockMs;
    if (effects) {
        const XeSlideObject *shown = mSlide.Object(mSlide.PositionOf(index));
        timing.Start += shown->FxEffect.Delay;
        timing.Duration = entranceMs(*shown);
    }
    // Outside run mode it counts as appeared already, so no sound or video starts for it.
    timing.Appeared = !mRun;
    mTimings[index] = timing;
    resize(XeSlideRenderer::PixelSize(mSlide, mZoom));
    Advance(0);
    if (!mTimer.isActive())
        mTimer.start();
}

void XeSlide::ClearSlide(bool erase)
{
    // Without erasing, the picture shown now stays as an underlay, painted under whatever is shown
    // next.
    if (!erase && mShown)
        mUnderlay = Image();
    else
        mUnderlay = QImage();
    StopMedia();
    mTimer.stop();
    mShown = false;
    mSlide = XeSlideDoc();
    mTimings.clear();
    mStates.clear();
    mClockMs = 0;
    mDragging = 0;
    update();
}

void XeSlide::schedule(bool effects)
{
    mTimings.clear();
    mStates.clear();
    mClockMs = 0;
    mHoldIndex = 0;
    // Each object starts after the previous one's delay and entrance: delays 0 and 500 with
    // durations 1000 and 800 start at 0 and 1500 and end at 2300; a 2-second WaitSeconds sound on
    // the first moves the second to 3500.
    qint64 t = 0;
    for (int i = 1; i <= mSlide.Count(); ++i) {
        const XeSlideObject *object = mSlide.Object(i);
        Timing timing;
        if (effects) {
            t += object->FxEffect.Delay;
            timing.Start = t;
            timing.Duration = entranceMs(*object);
            t += timing.Duration;
            if (mRun && object->FXSound.HasSound() && object->FXSound.Wait == XeSoundSettings::WaitSeconds)
                t += qint64(object->FXSound.WaitTime) * 1000;
        }
        mTimings.insert(object->Index, timing);
    }
    // Without effects every timing is 0 and EffectsFinished is not emitted for this showing.
    mEffectsReported = effectsEnd() == 0;
}

qint64 XeSlide::effectsEnd() const
{
    qint64 end = 0;
    for (const Timing &t : mTimings)
        end = qMax(end, t.Start + t.Duration);
    return end;
}

void XeSlide::computeStates()
{
    // The background's rectangle is the slide area that move-ins start outside of and move effects
    // run in.
    const QRectF slideRect = mSlide.Background()->Rect();
    // States are built anew each time; only the video frame is carried over.
    QHash<int, XeObjectState> states;
    for (int i = 1; i <= mSlide.Count(); ++i) {
        const XeSlideObject *object = mSlide.Object(i);
        const Timing timing = mTimings.value(object->Index);
        XeObjectState state;
        // since counts from the start of the entrance, shownFor from its end; both are negative
        // before.
        const qint64 since = mClockMs - timing.Start;
        const qint64 shownFor = since - timing.Duration;
        if (since < 0) {
            // Not drawn until its entrance starts.
            state.Hidden = true;
        } else if (since < timing.Duration) {
            // p runs from 0 to 1 during the entrance; Duration is above 0 here, as 0 <= since <
            // Duration.
            const double p = double(since) / double(timing.Duration);
            const XeFxEffect &effect = object->FxEffect;
            if (effect.DMode != 0)
                state.Reveal = p;
            // The object under the mouse is left where the mouse puts it.
            if (effect.MEffect != XeFxEffect::MoveNone && object->Index != mDragging) {
                QPointF from = object->Rect().topLeft();
                switch (effect.MEffect) {
                // The object starts just outside one edge of the slide and slides straight to its
                // place; at p 0.5 it is halfway.
                case XeFxEffect::MoveFromLeft: from.setX(slideRect.left() - object->Width); break;
                case XeFxEffect::MoveFromRight: from.setX(slideRect.right()); break;
                case XeFxEffect::MoveFromTop: from.setY(slideRect.top() - object->Height); break;
                case XeFxEffect::MoveFromBottom: from.setY(slideRect.bottom()); break;
                default: break;
                }
                state.Position = from + (QPointF(object->Rect().topLeft()) - from) * p;
            }
            // Text kinds are taken as those lying from Text to MovingText in the type order.
            if (effect.TEffect != XeFxEffect::TextNone && object->ObjType() >= XeSlideObject::Text
                && object->ObjType() <= XeSlideObject::MovingText) {
                const QString text = static_cast<const XeTextObject *>(object)->TextFor(Language());
                // Characters appear in proportion to p; by words, the count backs up to a space:
                // "Hello world" at p 0.7 gives round(7.7) = 8, 'r', and backs up to 5, showing
                // "Hello".
                int chars = int(qRound(p * text.size()));
                if (effect.TEffect == XeFxEffect::TextWords) {
                    while (chars > 0 && chars < text.size() && !text.at(chars).isSpace())
                        --chars;
                }
                state.VisibleChars = chars;
            }
        }
        const XeMoveEffect *move = moveEffectOf(*object);
        // The movement starts once the entrance is over; a missing position means the object is
        // off its path and is hidden.
        if (!state.Hidden && shownFor >= 0 && move && move->Moves() && object->Index != mDragging) {
            const auto at = move->PositionAt(shownFor, object->Rect(), slideRect);
            if (at)
                state.Position = *at;
            else
                state.Hidden = true;
        }
        if (object->ObjType() == XeSlideObject::Animation && since >= 0) {
            const auto *animation = static_cast<const XeAnimationObject *>(object);
            // Frames count from the entrance's start; a single frame gives -1.
            state.Frame = animation->FrameList.size() > 1 ? animation->FrameAt(since) : -1;
        }
        if (object->ObjType() == XeSlideObject::RotatedText && mEffects && since >= 0) {
            const auto *text = static_cast<const XeTextObject *>(object);
            // Rotation runs only with effects, timed from the entrance's end and held at 0 during
            // it.
            state.Angle = text->MoveEffect.RotationAt(qMax<qint64>(0, shownFor), text->Angle);
        }
        // The video frame comes from the sink's callback, not from the clock.
        state.VideoFrame = mStates.value(object->Index).VideoFrame;
        states.insert(object->Index, state);
    }
    mStates = states;
}

void XeSlide::Advance(qint64 ms)
{
    if (!mShown)
        return;
    // While a waited sound plays the clock stands, but states are still computed (a drag still
    // shows).
    if (mHoldIndex == 0)
        mClockMs += qMax<qint64>(0, ms);
    for (int i = 1; i <= mSlide.Count(); ++i) {
        const XeSlideObject *object = mSlide.Object(i);
        Timing &timing = mTimings[object->Index];
        // Appeared makes each object appear once per schedule, so its sound or video does not
        // start again.
        if (!timing.Appeared && mClockMs >= timing.Start) {
            timing.Appeared = true;
            appear(*object);
        }
    }
    computeStates();
    // EffectsFinished comes once per scheduling.
    if (!mEffectsReported && mClockMs >= effectsEnd()) {
        mEffectsReported = true;
        emit EffectsFinished();
    }
    update();
}

void XeSlide::tick()
{
    if (!mRunning || !mShown) {
        // While paused the wall clock is restarted on every tick, so resuming does not jump by the
        // paused time.
        mWall.restart();
        return;
    }
    Advance(mWall.restart());
}

void XeSlide::appear(const XeSlideObject &object)
{
    // Sounds and videos start only in run mode.
    if (!mRun)
        return;
    if (object.FXSound.HasSound()) {
        // A looping sound never ends, so it never holds the clock.
        const bool hold = object.FXSound.Wait == XeSoundSettings::WaitSoundEnd && !object.FXSound.Loop;
        playSound(object.FXSound.SndFile, object.FXSound.Loop, object.FXSound.Volume, hold ? object.Index : 0);
    }
    if (object.ObjType() == XeSlideObject::Video && static_cast<const XeVideoObject &>(object).AutoPlay)
        startVideo(object);
}

void XeSlide::playSound(const QString &name, bool loop, int volume, int holdIndex)
{
    const QString path = mSlide.ResolveFile(name);
    if (!QFileInfo(path).isFile()) {
        reportError(path, XeSlideError::NotFound());
        return;
    }
    // The sound control takes only sounds that do not hold: a held sound needs its own player's
    // end status to free the clock.
    if (mSoundControl && !holdIndex) {
        mSoundControl->PlaySlideSound(path, loop, volume);
        return;
    }
    Media media;
    media.Player = new QMediaPlayer(this);
    // The audio output, like the sink of a video, is a child of the player and goes with it.
    media.Audio = new QAudioOutput(media.Player);
    media.Audio->setVolume(float(volume) / 100.0f);
    media.Player->setAudioOutput(media.Audio);
    media.Player->setLoops(loop ? QMediaPlayer::Infinite : 1);
    if (holdIndex)
        mHoldIndex = holdIndex;
    // Frees the clock only if this sound still holds it, and restarts the wall clock so the held
    // time is not added on the next tick.
    auto release = [this, holdIndex] {
        if (holdIndex && mHoldIndex == holdIndex) {
            mHoldIndex = 0;
            mWall.restart();
        }
    };
    connect(media.Player, &QMediaPlayer::errorOccurred, this, [this, path, release](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError) {
            reportError(path, XeSlideError::CannotLoad());
            release();
        }
    });
    connect(media.Player, &QMediaPlayer::mediaStatusChanged, this, [release](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            release();
    });
    media.Player->setSource(QUrl::fromLocalFile(path));
    media.Player->play();
    // The player stays in mMedia, even after it ends, until StopMedia.
    mMedia.append(media);
}

void XeSlide::startVideo(const XeSlideObject &object)
{
    const auto &video = static_cast<const XeVideoObject &>(object);
    const QString path = mSlide.ResolveFile(video.FileName);
    if (!QFileInfo(path).isFile())
        return; // the renderer reports it with the frame it cannot draw
    Media media;
    media.Player = new QMediaPlayer(this);
    media.Audio = new QAudioOutput(media.Player);
    media.Audio->setVolume(float(video.Volume) / 100.0f);
    media.Sink = new QVideoSink(media.Player);
    media.Player->setAudioOutput(media.Audio);
    media.Player->setVideoSink(media.Sink);
    media.Player->setLoops(video.Loop ? QMediaPlayer::Infinite : 1);
    const int index = video.Index;
    connect(media.Sink, &QVideoSink::videoFrameChanged, this, [this, index](const QVideoFrame &frame) {
        // A frame of a video whose object has no state now is dropped.
        if (!mStates.contains(index))
            return;
        mStates[index].VideoFrame = frame.toImage();
        update();
    });
    connect(media.Player, &QMediaPlayer::errorOccurred, this, [this, path](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            reportError(path, XeSlideError::CannotLoad());
    });
    connect(media.Player, &QMediaPlayer::mediaStatusChanged, this, [this, path](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            reportError(path, XeSlideError::CannotLoad());
    });
    media.Player->setSource(QUrl::fromLocalFile(path));
    media.Player->play();
    // Kept by object index so SetRunning can pause and resume every video.
    mVideos.insert(index, media);
}

void XeSlide::SetRunning(bool run, bool restart)
{
    mRunning = run;
    mWall.restart();
    // Only the videos pause; sounds play on.
    for (const Media &video : std::as_const(mVideos)) {
        if (run)
            video.Player->play();
        else
            video.Player->pause();
    }
    if (run && restart && mShown) {
        // Moving objects start again from their places; effects do not replay.
        mClockMs = effectsEnd();
        // Recomputes the states at the new clock; objects not yet appeared appear now.
        Advance(0);
    }
}

void XeSlide::StopMedia()
{
    // Cut the players off first: stopping (or destroying) a pipeline still
    // delivers a last frame or status, which must not reach this control.
    auto release = [this](const Media &media) {
        // Removes every connection from the player to this control's callbacks.
        media.Player->disconnect(this);
        if (media.Sink)
            media.Sink->disconnect(this);
        media.Player->stop();
        // The player goes after the current event, with its audio output and sink.
        media.Player->deleteLater();
    };
    for (const Media &media : std::as_const(mMedia))
        release(media);
    mMedia.clear();
    for (const Media &media : std::as_const(mVideos))
        release(media);
    mVideos.clear();
    // A clock held by a sound runs again.
    mHoldIndex = 0;
}

void XeSlide::SkipEffect()
{
    if (!mShown)
        return;
    const qint64 end = effectsEnd();
    if (mClockMs < end) {
        // The hold is dropped and the clock jumps to the end; Advance makes every object in
        // between appear at once.
        mHoldIndex = 0;
        Advance(end - mClockMs);
    }
}

void XeSlide::StopEffect()
{
    SkipEffect();
}

bool XeSlide::EffectRunning() const
{
    return mShown && mClockMs < effectsEnd();
}

void XeSlide::TestEffect(const XeSlideObject &object)
{
    const int position = mSlide.PositionOf(object.Index);
    if (position == 0)
        return;
    const XeSlideObject *shown = mSlide.Object(position);
    Timing timing;
    // Replays this object's entrance alone from now; Appeared keeps its sound and video from
    // starting again.
    timing.Start = mClockMs;
    timing.Duration = entranceMs(*shown);
    timing.Appeared = true;
    mTimings[object.Index] = timing;
    // EffectsFinished is emitted again when this entrance ends.
    mEffectsReported = false;
    mRunning = true;
    mWall.restart();
    Advance(0);
    if (!mTimer.isActive())
        mTimer.start();
}

void XeSlide::Abort()
{
    SkipEffect();
    StopMedia();
    SetRunning(false);
}

void XeSlide::OnBackspace()
{
    // Every dragged object goes back to where the slide put it.
    if (!mShown || !mRun)
        return;
    for (int i = 2; i <= mSlide.Count(); ++i) {
        XeSlideObject *object = mSlide.Object(i);
        if (mOrigins.contains(object->Index)) {
            object->Left = mOrigins.value(object->Index).x();
            object->Top = mOrigins.value(object->Index).y();
        }
    }
    Advance(0);
}

// ---------------------------------------------------------------- drawing

void XeSlide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Black shows where neither the underlay nor the slide covers.
    if (!mUnderlay.isNull())
        painter.drawImage(0, 0, mUnderlay);
    if (mShown)
        mRenderer.Paint(painter, mSlide, mZoom, &mStates);
    painter.end();
    // Errors the renderer met while painting are reported after the paint, through a queued call,
    // so no signal is emitted from paintEvent.
    if (mRenderer.Errors().size() > mReportedErrors)
        QMetaObject::invokeMethod(this, &XeSlide::reportNewErrors, Qt::QueuedConnection);
}

QImage XeSlide::Image() const
{
    // As large as the larger of the slide and the underlay.
    QImage image(XeSlideRenderer::PixelSize(mSlide, mZoom).expandedTo(mUnderlay.size()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (!mUnderlay.isNull())
        painter.drawImage(0, 0, mUnderlay);
    if (mShown)
        mRenderer.Paint(painter, mSlide, mZoom, &mStates);
    return image;
}

QRect XeSlide::ObjectRect(int index) const
{
    const int position = mSlide.PositionOf(index);
    if (!mShown || position == 0)
        return {};
    const XeObjectState state = mStates.value(index);
    if (state.Hidden)
        return {};
    // Where the object is drawn now, its state's position applied, in pixels at the zoom; empty
    // when hidden or absent.
    return XeSlideRenderer::ToPixels(XeSlideRenderer::Placed(*mSlide.Object(position), state), mZoom).toRect();
}

void XeSlide::SetLanguage(int country)
{
    mLanguageSet = true;
    mRenderer.SetLanguage(country);
    mSlide.Source().Language.SetCountry(country);
    update();
}

QList<XeSlideError> XeSlide::Errors() const
{
    QList<XeSlideError> all = mErrors;
    for (const XeSlideError &e : mRenderer.Errors())
        if (!all.contains(e))
            all.append(e);
    return all;
}

void XeSlide::reportError(const QString &path, const QString &text)
{
    const XeSlideError error{path, text};
    // Each error is reported once, whether found here or by the renderer.
    if (mErrors.contains(error) || mRenderer.Errors().contains(error))
        return;
    mErrors.append(error);
    emit FileError(error.Message());
}

void XeSlide::reportNewErrors()
{
    const QList<XeSlideError> &errors = mRenderer.Errors();
    // mReportedErrors counts the renderer's errors already looked at; those reportError has told
    // already are skipped.
    while (mReportedErrors < errors.size()) {
        const XeSlideError error = errors.at(mReportedErrors++);
        if (!mErrors.contains(error))
            emit FileError(error.Message());
    }
}

// ---------------------------------------------------------------- overlays

void XeSlide::rebuildOverlays()
{
    QList<XeSlideOverlay> fields = mImageFields;
    for (XeSlideOverlay &f : fields) {
        // The preview goes only to the field with that id; 0 means no preview.
        if (mPreviewField == 0 || f.Id != mPreviewField)
            continue;
        f.Caption = mPreviewText;
        f.PictureFile = mPreviewPicture;
        f.Highlighted = true;
    }
    // Buttons first, then text fields, then image fields.
    mRenderer.SetOverlays(mButtons + mTextFields + fields);
    mRenderer.SetShowOverlays(mShowButtons);
    update();
}

void XeSlide::SetButtons(const QList<XeSlideOverlay> &buttons)
{
    mButtons = buttons;
    for (XeSlideOverlay &b : mButtons)
        b.Kind = XeSlideOverlay::Button;
    rebuildOverlays();
}

void XeSlide::SetTextFields(const QList<XeSlideOverlay> &fields)
{
    mTextFields = fields;
    for (XeSlideOverlay &f : mTextFields)
        f.Kind = XeSlideOverlay::TextField;
    rebuildOverlays();
}

void XeSlide::SetImageFields(const QList<XeSlideOverlay> &fields)
{
    mImageFields = fields;
    for (XeSlideOverlay &f : mImageFields)
        f.Kind = XeSlideOverlay::ImageField;
    rebuildOverlays();
}

void XeSlide::ShowButtons(bool show)
{
    mShowButtons = show;
    rebuildOverlays();
}

void XeSlide::ShowImageFieldPreview(int field, const QString &text, const QString &picture)
{
    // A negative field means 0, no preview, and the text and picture are dropped; an unchanged
    // preview does not rebuild.
    const int target = qMax(0, field);
    const QString shownText = target ? text : QString();
    const QString shownPicture = target ? picture : QString();
    if (target == mPreviewField && shownText == mPreviewText && shownPicture == mPreviewPicture)
        return;
    mPreviewField = target;
    mPreviewText = shownText;
    mPreviewPicture = shownPicture;
    rebuildOverlays();
}

void XeSlide::UpdateBackg(bool update, bool full)
{
    // Updates stay off during a series of changes; a full update also drops the cached pictures.
    setUpdatesEnabled(update);
    if (update && full)
        mRenderer.Cache().Clear();
    if (update)
        QWidget::update();
}

int XeSlide::overlayAt(const QPoint &twips) const
{
    if (!mShowButtons)
        return 0;
    // Searched from the last button back, so where buttons overlap the last one given wins.
    for (auto it = mButtons.crbegin(); it != mButtons.crend(); ++it)
        if (it->Visible && it->Rect.contains(twips))
            return it->Id;
    return 0;
}

// ---------------------------------------------------------------- mouse

QPoint XeSlide::toTwips(const QPointF &pixels) const
{
    // Pixels at the zoom to twips: at zoom 2, pixel 100 becomes 100 * PerPixel / 2.
    const double f = XeTwips::PerPixel / mZoom;
    return QPoint(qRound(pixels.x() * f), qRound(pixels.y() * f));
}

void XeSlide::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = toTwips(event->position());
    emit MouseDown(int(event->button()), int(event->modifiers()), at.x(), at.y());
    // Overlay buttons answer only in play mode; the pressed one is drawn pressed.
    mPressedButton = mPlayMode ? overlayAt(at) : 0;
    if (mPressedButton) {
        mRenderer.SetPressedOverlay(mPressedButton);
        update();
    }
    // A press on a button starts no drag.
    if (mPressedButton || !mRun || !mShown || event->button() != Qt::LeftButton)
        return;
    const int position = mSlide.HitTest(at.x(), at.y());
    // Position 1, the background, is never dragged.
    XeSlideObject *object = position > 1 ? mSlide.Object(position) : nullptr;
    if (object && object->DragDrop.Enabled && !mStates.value(object->Index).Hidden) {
        mDragging = object->Index;
        // The press's offset within the object keeps it from jumping to the cursor.
        mDragOffset = QPointF(at - object->Rect().topLeft());
    }
}

void XeSlide::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = toTwips(event->position());
    emit MouseMove(int(event->buttons()), int(event->modifiers()), at.x(), at.y());
    if (mPlayMode)
        setCursor(overlayAt(at) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const int position = mDragging ? mSlide.PositionOf(mDragging) : 0;
    if (position > 0) {
        XeSlideObject *object = mSlide.Object(position);
        object->Left = qRound(at.x() - mDragOffset.x());
        object->Top = qRound(at.y() - mDragOffset.y());
        // Recomputes the states at the new place without moving the clock.
        Advance(0);
    }
}

void XeSlide::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = toTwips(event->position());
    emit MouseUp(int(event->button()), int(event->modifiers()), at.x(), at.y());
    // A click counts only when the release is over the button pressed; a blank sound plays
    // nothing.
    if (mPressedButton && overlayAt(at) == mPressedButton) {
        if (mButtonSound.trimmed().isEmpty())
            ;
        else if (mSoundControl)
            mSoundControl->PlayButtonSound(mSlide.ResolveFile(mButtonSound));
        else
            playSound(mButtonSound, false, 100, 0);
        emit ButtonClick(mPressedButton);
    }
    if (mPressedButton) {
        mRenderer.SetPressedOverlay(0);
        update();
    }
    mPressedButton = 0;
    if (mDragging) {
        const int index = mDragging;
        // Cleared before the drop so computeStates treats the object like the others again.
        mDragging = 0;
        dropObject(index);
    }
    // Emitted on every release.
    emit Click();
}

void XeSlide::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint at = toTwips(event->position());
    // Qt sends this in place of the second press, so a MouseDown is reported for it too.
    emit MouseDown(int(event->button()), int(event->modifiers()), at.x(), at.y());
    emit DblClick();
}

void XeSlide::dropObject(int index)
{
    const int position = mSlide.PositionOf(index);
    if (position == 0)
        return;
    XeSlideObject *object = mSlide.Object(position);
    const XeDragSettings &game = mSlide.DragSettings;
    const QList<int> entries = game.EntriesOf(index);
    // The object's centre decides the drop; the sound is that of the object's first entry.
    const bool right = game.IsRightDrop(index, object->Rect().center());
    if (!entries.isEmpty()) {
        const XeDragEntry &entry = game.Entries.at(entries.first());
        const QString sound = right ? entry.RightSndFile : entry.WrongSndFile;
        if (!sound.trimmed().isEmpty())
            playSound(sound, false, 100, 0);
    }
    // A wrong drop sends the object home only when it asks for it.
    if (!right && object->DragDrop.ReturnWhenWrong && mOrigins.contains(index)) {
        object->Left = mOrigins.value(index).x();
        object->Top = mOrigins.value(index).y();
    }
    if (right && !game.Entries.isEmpty()) {
        bool all = true;
        for (const XeDragEntry &entry : game.Entries) {
            const int at = mSlide.PositionOf(entry.ObjectIndex);
            // All are right when each entry's object has its centre inside its target; then the
            // slide's own sound plays.
            all = all && at > 0 && entry.Target.contains(mSlide.Object(at)->Rect().center());
        }
        if (all && !game.SndFile.trimmed().isEmpty())
            playSound(game.SndFile, false, 100, 0);
    }
    Advance(0);
}
