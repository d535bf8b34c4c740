#pragma once
// "Arvendo Player 6.0": the reader window. Black, without a frame and
// maximised, it shows the node page moved in from the main window, the
// navigation tool bar at its top right, the title bar of a remote document,
// the countdown of a timed pause and, when the document ends, the end
// screen with the document's end image and the suite's logo. It only shows
// and reports: what the reader's keys, clicks and the reader timer do is
// NwReaderMode's.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolBar;
class QToolButton;
#include "frmTimer.h"

class frmPlayer : public QWidget
{
    Q_OBJECT
public:
    // The tool bar's buttons by index.
    enum Button { BuildMode = 1, FirstNode = 3, PrevSection = 4, PrevNode = 5 };

    explicit frmPlayer(QWidget *parent = nullptr);
    ~frmPlayer() override;

    static QString Caption() { return QStringLiteral("Arvendo Player 6.0"); }

    // The navigation panel: hidden in capture mode or without the setting.
    void ShowNavigator(bool show);
    QWidget *navigatorPanel() const { return mNavigator; }
    QToolBar *navigatorBar() const { return mBar; }
    // The title bar of a remote document: "<file> - Arvendo Player 6.0".
    void ShowTitleBar(const QString &fileName);
    void HideTitleBar();
    bool titleBarVisible() const;
    QString titleText() const;
    void SetReloadEnabled(bool on);

    // The node page, moved in centred at `size` pixels, and given back.
    void TakePage(QWidget *page, const QSize &size);
    void SetBackColor(const QColor &colour);

    // The reader timer and its tag: a countdown number, "QuitProgram" or "".
    QTimer &readerTimer() { return mReaderTimer; }
    QString timerTag() const { return mTimerTag; }
    void setTimerTag(const QString &tag) { mTimerTag = tag; }

    // The end screen: with a picture, at the picture's size (at least the
    // logo's, at most `limit`) centred, the logo at its bottom right;
    // without one the logo alone, 30 twips from the window's bottom right.
    void ShowEndScreen(const QPixmap &endImage, const QSize &limit);
    void HideEndScreen();
    bool endScreenVisible() const;
    QWidget *endScreen() const { return mEndForm; }
    // The suite's logo, drawn.
    static QPixmap Logo();
    // The pointer of a wait for a click.
    static QCursor WaitClickCursor();

    // The countdown of a timed pause, at the page's top right; closed by
    // CloseTimer, a jump or the end of the pause.
    frmTimer *ShowTimer(int seconds, int style, const QRect &pageOnScreen);
    void CloseTimer();
    frmTimer *countdown() const { return mCountdown; }

signals:
    void escapePressed();
    void backspacePressed();
    void mousePressed();
    void clicked();
    void toolButtonClicked(int index);
    void minimiseRequested();
    void reloadRequested();
    void closeRequested();
    void readerTimerTicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The window manager's close ends the document, as the close button does.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTitleBar();
    void buildNavigator();
    void buildEndScreen();
    void placeNavigator();
    void placeTitleBar();

    QWidget *mTitleBar = nullptr;      // picTitleBar
    QLabel *mCaption = nullptr;        // lblCaption
    QToolButton *mReload = nullptr;    // imgUpdateNode
    QWidget *mNavigator = nullptr;     // impNavigator
    QToolBar *mBar = nullptr;          // tlbNavigator
    QWidget *mEndForm = nullptr;       // picEndForm
    QLabel *mEndFile = nullptr;        // fxiEndFile
    QLabel *mMadeWith = nullptr;       // picMadeWith
    QTimer mReaderTimer;               // tmrTimer
    QString mTimerTag;
    QPointer<frmTimer> mCountdown;
    bool mPressed = false;
};
