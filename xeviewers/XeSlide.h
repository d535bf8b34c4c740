#pragma once
// The slide display control: draws a slide at any zoom, keeps moving texts,
// animations and videos going, plays the entrance effects and the objects'
// sounds only when the caller asks, draws a node's buttons and fields over
// the slide and reports mouse events in twips. Files that cannot be shown
// are reported (FileError) and the rest of the slide is still drawn. As a
// node's background it is the viewer of background windows (IXeViewer).

#include "IXeViewer.h"
#include "XeButton.h"
#include "XeImageField.h"
#include "XeTextField.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QTimer>

#include <memory>

class IXeSound;
class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

class XeSlide : public IXeViewer
{
    Q_OBJECT
public:
    explicit XeSlide(QWidget *parent = nullptr);
    ~XeSlide() override;

    // --- slides (the editor, the player, previews)
    // run: a playing slide (sounds, videos, dragging); effects: entrance
    // effects play, otherwise every object shows at once.
    void ShowSlide(double zoom, bool run, bool effects, const XeSlideDoc &slide);
    // Draws again (or adds) the object with the same Index.
    void ShowObject(double zoom, bool effects, bool isNew, bool unused, const XeSlideObject &object);
    // erase: blank the control; otherwise the last picture stays under the next slide.
    void ClearSlide(bool erase);
    void SetRunning(bool run, bool restart = false);
    bool Running() const { return mRunning; }
    void StopMedia() override;
    // A background's entrance effects are its objects': the slide is shown again with them.
    void PlayEntrance(const XeFxEffect &effect) override;
    void StopEffect();
    void TestEffect(const XeSlideObject &object);
    // Where the object is drawn, in pixels of this control; empty when it is not.
    QRect ObjectRect(int index) const;
    void OnBackspace();
    bool EffectRunning() const;
    void SkipEffect();
    void Abort();
    // The picture the control shows now.
    QImage Image() const;
    void SetLanguage(int country);
    int Language() const { return mRenderer.Language(); }
    const XeSlideDoc &Slide() const { return mSlide; }
    double Zoom() const { return mZoom; }

    // --- a node's background
    void SetSlide(const XeSlideDoc &slide) { mSlide = slide; }
    void SetButtons(const QList<XeSlideOverlay> &buttons);
    void SetTextFields(const QList<XeSlideOverlay> &fields);
    void SetImageFields(const QList<XeSlideOverlay> &fields);
    // The window's own collections (`Btn`, `Txf`, `Imf`).
    void SetButtons(const QList<XeButton> &buttons) { SetButtons(XeSlideOverlay::FromButtons(buttons)); }
    void SetTextFields(const QList<XeTextField> &fields) { SetTextFields(XeSlideOverlay::FromTextFields(fields)); }
    void SetImageFields(const QList<XeImageField> &fields) { SetImageFields(XeSlideOverlay::FromImageFields(fields)); }
    void ShowButtons(bool show);
    // The editor's preview of the selected button: every image field numbered
    // `field` shows `text` and `picture` in place of its own picture and is
    // drawn highlighted; the other fields are drawn as they are. Kept while
    // the fields are handed over again; field 0 puts every field back.
    void ShowImageFieldPreview(int field, const QString &text, const QString &picture);
    void ClearImageFieldPreview() { ShowImageFieldPreview(0, {}, {}); }
    int ImageFieldPreview() const { return mPreviewField; }
    // What is drawn over the slide now: buttons, then text fields, then image fields.
    const QList<XeSlideOverlay> &Overlays() const { return mRenderer.Overlays(); }
    // False holds redrawing while the page changes many things; True draws again.
    void UpdateBackg(bool update, bool full = false);
    void Clear(bool erase) { ClearSlide(erase); }
    // Played on every button click in play mode (the document's button sound).
    void SetButtonSound(const QString &file) { mButtonSound = file; }
    // The reader's sound control: objects' sounds and the click sound then
    // play there, under its switches and groups. A sound the slide's clock
    // waits for stays with the slide. nullptr: the slide plays them itself.
    void SetSoundControl(IXeSound *sound) { mSoundControl = sound; }

    // --- IXeViewer: a background window
    int Kind() const override;
    // The window's slide or picture at its size, with its effect, buttons
    // and fields, shown without entrance effects.
    bool Load(const XeWindow &window) override;
    void Clear() override { ClearSlide(true); }
    void SetPlayMode(bool play) override { mPlayMode = play; }
    bool PlayMode() const override { return mPlayMode; }
    // Shows the slide given to SetSlide at scale 1.0.
    void Show(bool effects);

    // Files that could not be shown, once each, since the slide was shown.
    QList<XeSlideError> Errors() const;
    // Milliseconds of the running slide's clock (tests and the player).
    qint64 Clock() const { return mClockMs; }
    // Moves the clock on by hand (tests); the timer does this while running.
    void Advance(qint64 ms);

    QSize sizeHint() const override;

signals:
    // Mouse, clicks and file errors are IXeViewer's signals, in twips of the slide.
    void EffectsFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct Timing
    {
        qint64 Start = 0;       // clock ms when the object begins to appear
        qint64 Duration = 0;    // its entrance effect
        bool Appeared = false;  // sound and video started
    };
    struct Media
    {
        QMediaPlayer *Player = nullptr;
        QAudioOutput *Audio = nullptr;
        QVideoSink *Sink = nullptr;
    };

    void schedule(bool effects);
    void computeStates();
    void tick();
    void appear(const XeSlideObject &object);
    void playSound(const QString &name, bool loop, int volume, int holdIndex);
    void startVideo(const XeSlideObject &object);
    void reportNewErrors();
    void reportError(const QString &path, const QString &text);
    QPoint toTwips(const QPointF &pixels) const;
    int overlayAt(const QPoint &twips) const;
    void rebuildOverlays();
    qint64 effectsEnd() const;
    void dropObject(int index);

    XeSlideDoc mSlide;
    mutable XeSlideRenderer mRenderer;
    bool mLanguageSet = false;           // else the slide's source language
    QString mButtonSound;
    IXeSound *mSoundControl = nullptr;
    double mZoom = 1.0;
    bool mRun = false;
    bool mEffects = false;
    bool mRunning = true;
    bool mPlayMode = false;
    bool mShowButtons = true;
    bool mShown = false;
    QImage mUnderlay;
    QHash<int, Timing> mTimings;
    QHash<int, XeObjectState> mStates;
    qint64 mClockMs = 0;
    int mHoldIndex = 0;                  // the object whose sound the clock waits for
    bool mEffectsReported = true;
    QElapsedTimer mWall;
    QTimer mTimer;
    QList<Media> mMedia;
    QHash<int, Media> mVideos;
    QList<XeSlideError> mErrors;
    int mReportedErrors = 0;
    QList<XeSlideOverlay> mButtons, mTextFields, mImageFields;
    int mPreviewField = 0;               // image fields showing a button (ShowImageFieldPreview)
    QString mPreviewText, mPreviewPicture;
    int mPressedButton = 0;
    int mDragging = 0;                   // Index of the object being dragged
    QPointF mDragOffset;                 // twips from the object's corner to the pointer
    QHash<int, QPoint> mOrigins;         // where draggable objects started
};
