/*
 * Plays sounds for the reader through XeSoundVoice objects in four groups: one reused voice per
 * numbered channel, a list of slide sounds with one voice each, a single click voice and a
 * soundtrack voice that steps through the track's files. Three states decide whether a voice
 * plays: the group's on switch, the direct pause and, for the soundtrack alone, its own pause.
 * Each group's play call starts new voices paused while the direct pause holds. The master volume
 * is passed to every voice when it plays and again on each change.
 */
#include "XeSound.h"

#include "XeSoundVoice.h"
#include "XeTwips.h"
#include "XeVolumeSlider.h"

#include <QDir>
#include <QWidget>

namespace {
bool samePath(const QString &a, const QString &b)
{
    // Paths are compared after cleanPath, so "a/./b" and "a/b" count as the same file.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}
} // namespace

XeSound::XeSound(QWidget *page, QObject *parent)
    : QObject(parent)
    , mPage(page)
{
}

XeSound::~XeSound()
{
    delete mSlider;
}

template<typename F> void XeSound::forEachSound(F f) const
{
    for (const auto &[channel, voice] : mChannels)
        f(voice);
    for (XeSoundVoice *voice : mSlideSounds)
        f(voice);
    if (mButtonVoice)
        f(mButtonVoice);
}

XeSoundVoice *XeSound::newVoice()
{
    return new XeSoundVoice(this);
}

void XeSound::Reset()
{
    StopAllSounds();
    mTrack = XeSoundTrack();
    mTrackPaused = false;
    mDirectPaused = false;
    mNodeSoundsOn = mSlideSoundsOn = mSoundTrackOn = mButtonSoundsOn = true;
}

void XeSound::PlayChannel(int channel, const QString &file)
{
    // Channel numbers of zero and below are ignored. A new file on a busy channel replaces the one
    // it plays, since each channel keeps one voice.
    if (channel <= 0)
        return;
    if (channel == XeSoundChannel::NodeEntry && !mNodeSoundsOn)
        return;
    XeSoundVoice *&voice = mChannels[channel];
    if (!voice)
        voice = newVoice();
    voice->Play(file, false, 100, mVolume);
    if (mDirectPaused)
        voice->Pause();
}

bool XeSound::IsPlayingChannel(int channel, const QString &file) const
{
    const auto it = mChannels.find(channel);
    return it != mChannels.end() && it->second->Active() && samePath(it->second->File(), file);
}

void XeSound::stopChannel(int channel)
{
    const auto it = mChannels.find(channel);
    if (it != mChannels.end())
        it->second->Stop();
}

void XeSound::stopSlideSounds()
{
    qDeleteAll(mSlideSounds);
    mSlideSounds.clear();
}

void XeSound::stopSoundTrack()
{
    mTrackActive = false;
    if (mTrackVoice)
        mTrackVoice->Stop();
}

void XeSound::StopSound(int channel)
{
    switch (channel) {
    // Stops channel and button voices but keeps them for reuse; slide sounds are deleted outright.
    case XeSoundChannel::All:
        for (const auto &[number, voice] : mChannels)
            voice->Stop();
        stopSlideSounds();
        if (mButtonVoice)
            mButtonVoice->Stop();
        stopSoundTrack();
        break;
    case XeSoundChannel::SlideSounds:
        stopSlideSounds();
        break;
    case XeSoundChannel::SoundTrack:
        stopSoundTrack();
        break;
    default:
        stopChannel(channel);
    }
}

void XeSound::StopAllSounds()
{
    // Stopping first clears mTrackActive, so if a voice deleted below reports Finished,
    // trackPieceEnded returns at once.
    StopSound(XeSoundChannel::All);
    for (const auto &[number, voice] : mChannels)
        delete voice;
    mChannels.clear();
    delete mButtonVoice;
    mButtonVoice = nullptr;
    delete mTrackVoice;
    mTrackVoice = nullptr;
}

void XeSound::PauseDirectSound(bool paused)
{
    if (paused == mDirectPaused)
        return;
    mDirectPaused = paused;
    forEachSound([paused](XeSoundVoice *voice) {
        if (paused)
            voice->Pause();
        else
            voice->Resume();
    });
    applyTrackState();  // the soundtrack resumes only when nothing else holds it
}

void XeSound::PlaySlideSound(const QString &file, bool loop, int volume)
{
    if (!mSlideSoundsOn)
        return;
    // Each slide sound gets its own voice, so several can overlap.
    XeSoundVoice *voice = newVoice();
    mSlideSounds.append(voice);
    // deleteLater because the voice is the one emitting Finished.
    connect(voice, &XeSoundVoice::Finished, this, [this, voice] {
        mSlideSounds.removeOne(voice);
        voice->deleteLater();
    });
    voice->Play(file, loop, volume, mVolume);
    if (mDirectPaused)
        voice->Pause();
}

void XeSound::PlayButtonSound(const QString &file)
{
    // Blank names play nothing. The single voice means a second click restarts the sound rather
    // than layering it.
    if (!mButtonSoundsOn || file.trimmed().isEmpty())
        return;
    if (!mButtonVoice)
        mButtonVoice = newVoice();
    mButtonVoice->Play(file, false, 100, mVolume);
    if (mDirectPaused)
        mButtonVoice->Pause();
}

void XeSound::SetSoundTrack(const XeSoundTrack &track)
{
    // An equal track leaves the playing piece alone. A different one is only stored: nothing plays
    // until PlaySoundTrack.
    if (track == mTrack)
        return;
    stopSoundTrack();
    mTrack = track;
}

void XeSound::PlaySoundTrack()
{
    stopSoundTrack();
    if (mTrack.IsEmpty())
        return;
    mTrackIndex = 0;
    mTrackFailures = 0;
    mTrackActive = true;
    playTrackPiece();
}

void XeSound::playTrackPiece()
{
    if (!mTrackVoice) {
        mTrackVoice = newVoice();
        connect(mTrackVoice, &XeSoundVoice::Finished, this, &XeSound::trackPieceEnded);
    }
    const QString file = mTrack.Files.value(mTrackIndex);
    mTrackVoice->Play(file, false, mTrack.VolumeFor(file), mVolume);
    applyTrackState();
}

void XeSound::trackPieceEnded(bool failed)
{
    if (!mTrackActive)
        return;  // stopped on purpose
    // Counts failures in a row; any success resets it. With three files that all fail, the count
    // reaches 3 and the soundtrack stops instead of cycling forever.
    mTrackFailures = failed ? mTrackFailures + 1 : 0;
    if (mTrackFailures >= mTrack.Files.size()) {
        mTrackActive = false;  // not one piece can be played
        return;
    }
    ++mTrackIndex;
    // At the end of the list a looping track wraps to the first file, otherwise it ends.
    if (mTrackIndex >= mTrack.Files.size()) {
        if (!mTrack.Loop) {
            mTrackActive = false;
            return;
        }
        mTrackIndex = 0;
    }
    // Next piece from the event loop: a file that fails at once must not
    // recurse through the whole list inside one call.
    QMetaObject::invokeMethod(this, [this] {
        if (mTrackActive)
            playTrackPiece();
    }, Qt::QueuedConnection);
}

void XeSound::applyTrackState()
{
    if (!mTrackVoice || !mTrackActive)
        return;
    // Any one of the soundtrack's own pause, its switch being off or the direct pause keeps it
    // paused.
    if (mTrackPaused || !mSoundTrackOn || mDirectPaused)
        mTrackVoice->Pause();
    else
        mTrackVoice->Resume();
}

void XeSound::PauseSoundTrack(bool paused)
{
    mTrackPaused = paused;
    applyTrackState();
}

QString XeSound::SoundTrackFile() const
{
    // Empty while the voice is between pieces or the track has ended.
    return mTrackActive && mTrackVoice && mTrackVoice->Active() ? mTrackVoice->File() : QString();
}

bool XeSound::ButtonSoundPlaying() const
{
    return mButtonVoice && mButtonVoice->Active();
}

void XeSound::SetNodeSoundsOn(bool on)
{
    mNodeSoundsOn = on;
    // Turning a switch off silences what already plays; turning it on restarts nothing.
    if (!on)
        stopChannel(XeSoundChannel::NodeEntry);
}

void XeSound::SetSlideSoundsOn(bool on)
{
    mSlideSoundsOn = on;
    if (!on)
        stopSlideSounds();
}

void XeSound::SetSoundTrackOn(bool on)
{
    mSoundTrackOn = on;
    applyTrackState();
}

void XeSound::SetButtonSoundsOn(bool on)
{
    mButtonSoundsOn = on;
    if (!on && mButtonVoice)
        mButtonVoice->Stop();
}

void XeSound::ShowVolume(int x, int y)
{
    if (!mSlider) {
        mSlider = new XeVolumeSlider(mPage);
        connect(mSlider, &XeVolumeSlider::VolumeChosen, this, &XeSound::SetVolume);
    }
    mSlider->SetVolume(mVolume);
    // x and y are twips; the point is mapped to screen coordinates through the page, or used as is
    // when there is no page.
    const QPoint at(XeTwips::ToPixels(x), XeTwips::ToPixels(y));
    mSlider->ShowAt(mPage ? mPage->mapToGlobal(at) : at);
}

void XeSound::SetVolume(int percent)
{
    // Values are clamped, so 150 becomes 100. An unchanged volume emits no VolumeChanged.
    percent = qBound(0, percent, 100);
    if (percent == mVolume)
        return;
    mVolume = percent;
    forEachSound([percent](XeSoundVoice *voice) { voice->SetMaster(percent); });
    // forEachSound skips the soundtrack voice, so it gets the new master here.
    if (mTrackVoice)
        mTrackVoice->SetMaster(percent);
    emit VolumeChanged(percent);
}
