#pragma once
// Reader mode: the document as its readers see it. StartReader moves the
// node page out of the main window into the reader window (frmPlayer) and
// shows the current node there; StopReader gives it back with the menus and
// windows as they were; EndDocument shows the end screen, after which the
// reader timer leaves reader mode. Here too: the reader's keys, clicks and
// tool bar, the reader timer and its tag, the countdown of a timed pause and
// the wait for a click. Whatever way reader mode ends (Esc, the author
// button, the end of the document, a failure half-way) the main window is
// shown again and the sounds, videos and timers of reader mode stop.

#include <QObject>
#include <QPointer>
#include <QString>

class NwContext;
class NwNodeDisplay;
class QWidget;
class frmBuilder;
class frmMain;
class frmPlayer;
class frmToolbar;

class NwReaderMode : public QObject
{
    Q_OBJECT
public:
    NwReaderMode(NwContext &context, frmMain &main, QObject *parent = nullptr);
    ~NwReaderMode() override;

    // False when a save question was cancelled: authoring mode stays.
    bool StartReader();
    void StopReader();
    // ActQuitProgram and the title bar's close button.
    void EndDocument();
    bool Active() const;
    frmPlayer *player() const;

    // Another document opened while reading (a link, a recorded path): the
    // reader window takes its page size, colour, title bar and soundtrack.
    void DocumentOpened();

    // --- what link execution asks of the reader window
    // The countdown of a pause at the top right of the page.
    void ShowDelayTimer(int seconds, int style);
    void CloseDelayTimer();
    // Waits, events running, for a click on the reader window; false when
    // reader mode ended meanwhile.
    bool WaitForClick();
    bool WaitingForClick() const { return mWaitingClick; }
    // Every jump in reader mode: the countdown closes and the reader timer
    // is armed again (a path being replayed moves on when its step is over).
    void NodeEntered();

    // The reader timer's tick (the timer, and tests driving it).
    void TimerTick();

    static QString QuitQuestion() { return QStringLiteral("Sei sicuro di voler uscire?"); }
    static QString QuitQuestionEnglish() { return QStringLiteral("Do you really want to quit?"); }
    static QString QuitTag() { return QStringLiteral("QuitProgram"); }

private:
    void connectPlayer();
    void showDocument();
    void applyCursor();
    void startSounds();
    void stopMedia();
    void returnPage();
    void onEscape();
    void onBackspace();
    void onMousePressed();
    void onClicked();
    void onToolButton(int index);
    bool slidePlaying() const;
    NwNodeDisplay *display() const;

    NwContext &mCtx;
    frmMain &mMain;
    QPointer<frmPlayer> mPlayer;
    bool mWaitingClick = false;
};
