/*
 * A frameless black top-level window that hosts the reader's page together with overlay children:
 * a title bar, a navigation tool bar, an end screen and a countdown window. The constructor builds
 * all the overlays hidden. The Show and Hide methods toggle them and place them, and resizeEvent
 * places them again. The title bar's visibility decides where the navigator sits and whether
 * paintEvent draws a raised frame. Keys, clicks, title-bar buttons, tool-bar buttons and the
 * reader timer are passed on only as signals, and a close from the window manager becomes
 * closeRequested instead of a real close.
 */
#include "frmPlayer.h"

#include "NwMenuTable.h"
#include "XeIconTheme.h"
#include "XeImageList.h"
#include "XeTwips.h"
#include "frmTimer.h"
#include "menus/XeMenuItem.h"
#include "menus/XeToolButtons.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Builds one title-bar button with the style's standard picture. The button is auto-raised and
// never takes focus, so clicking it leaves the keyboard focus where it was.
QToolButton *titleButton(QWidget *parent, const char *name, const char *toolTip, QStyle::StandardPixmap picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromUtf8(toolTip));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

frmPlayer::frmPlayer(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmPlayer"));
    // The title is set before the title bar is built because ShowTitleBar composes its caption
    // from windowTitle().
    setWindowTitle(Caption());
    setAutoFillBackground(true);
    SetBackColor(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    buildTitleBar();
    buildNavigator();
    buildEndScreen();

    mReaderTimer.setObjectName(QStringLiteral("tmrTimer"));
    connect(&mReaderTimer, &QTimer::timeout, this, &frmPlayer::readerTimerTicked);

    // The window previews its keys: whatever on it has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut lets Escape and Backspace fire whichever child of this window has the focus,
    // not just the window itself.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &frmPlayer::escapePressed);
    auto *back = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &frmPlayer::backspacePressed);
    resize(800, 600);
}

frmPlayer::~frmPlayer()
{
    // Closes the countdown window when the player goes away.
    CloseTimer();
}

// --- building -------------------------------------------------------------

void frmPlayer::buildTitleBar()
{
    mTitleBar = new QWidget(this);
    mTitleBar->setObjectName(QStringLiteral("picTitleBar"));
    mTitleBar->setAutoFillBackground(true);
    QPalette palette = mTitleBar->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    mTitleBar->setPalette(palette);
    auto *row = new QHBoxLayout(mTitleBar);
    // The bar is laid out as a bold caption stretched over the free width, followed by the
    // minimise, reload and close buttons. The gaps between them are given in twips.
    row->setContentsMargins(6, 1, 0, 1);
    row->setSpacing(0);
    mCaption = new QLabel(mTitleBar);
    mCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = mCaption->font();
    bold.setBold(true);
    mCaption->setFont(bold);
    row->addWidget(mCaption, 1);
    QToolButton *reduce = titleButton(mTitleBar, "imgReduce", "Riduci a icona", QStyle::SP_TitleBarMinButton);
    mReload = titleButton(mTitleBar, "imgUpdateNode", "Ricarica nodo", QStyle::SP_BrowserReload);
    QToolButton *close = titleButton(mTitleBar, "imgClose", "Chiudi", QStyle::SP_TitleBarCloseButton);
    row->addWidget(reduce);
    row->addSpacing(XeTwips::ToPixels(30));
    row->addWidget(mReload);
    row->addSpacing(XeTwips::ToPixels(30));
    row->addWidget(close);
    row->addSpacing(XeTwips::ToPixels(90));
    connect(reduce, &QToolButton::clicked, this, &frmPlayer::minimiseRequested);
    connect(mReload, &QToolButton::clicked, this, &frmPlayer::reloadRequested);
    connect(close, &QToolButton::clicked, this, &frmPlayer::closeRequested);
    // Presses on the bar and on its caption go through eventFilter, which turns them into a system
    // move of the window.
    mTitleBar->installEventFilter(this);
    mCaption->installEventFilter(this);
    mTitleBar->hide();
}

void frmPlayer::buildNavigator()
{
    mNavigator = new QWidget(this);
    mNavigator->setObjectName(QStringLiteral("impNavigator"));
    auto *row = new QHBoxLayout(mNavigator);
    row->setContentsMargins(0, 0, 0, 0);
    static const QList<XeToolButton> buttons = {
        {BuildMode, QStringLiteral("Autore"), QStringLiteral("Modalità Autore"), QStringLiteral("BuildMode")},
        {FirstNode, QStringLiteral("Inizio"), QStringLiteral("Vai al primo nodo"), QStringLiteral("FirstNode")},
        {PrevSection, QStringLiteral("CapoversoPrec"), QStringLiteral("Vai al capoverso precedente"), QStringLiteral("PrevSection")},
        {PrevNode, QStringLiteral("NodoPrec"), QStringLiteral("Vai al nodo precedente"), QStringLiteral("PrevNode")},
    };
    mBar = XeToolButtons::newBar(mNavigator, QStringLiteral("tlbNavigator"));
    const QList<QAction *> actions = XeToolButtons::fill(mBar, buttons, XeIconTheme::imageList());
    // An action's index i is reported as i + 1, so the numbers line up with the 1-based Button
    // enum. Null entries in the list get no connection but still take up their index.
    for (int i = 0; i < actions.size(); ++i)
        if (QAction *action = actions.at(i))
            connect(action, &QAction::triggered, this, [this, i] { emit toolButtonClicked(i + 1); });
    mBar->setFocusPolicy(Qt::NoFocus);
    row->addWidget(mBar);
    mNavigator->adjustSize();
    mNavigator->hide();
}

void frmPlayer::buildEndScreen()
{
    mEndForm = new QWidget(this);
    mEndForm->setObjectName(QStringLiteral("picEndForm"));
    mEndForm->setAutoFillBackground(true);
    QPalette white = mEndForm->palette();
    white.setColor(QPalette::Window, Qt::white);
    mEndForm->setPalette(white);
    mEndFile = new QLabel(mEndForm);
    mEndFile->setObjectName(QStringLiteral("fxiEndFile"));
    mEndFile->setAlignment(Qt::AlignCenter);
    mMadeWith = new QLabel(mEndForm);
    mMadeWith->setObjectName(QStringLiteral("picMadeWith"));
    // The logo label is sized to its pixmap once. ShowEndScreen reads that size to lay out the end
    // screen.
    mMadeWith->setPixmap(Logo());
    mMadeWith->resize(mMadeWith->pixmap().size());
    mEndForm->hide();
}

// --- the logo and the pointer ---------------------------------------------------

QPixmap frmPlayer::Logo()
{
    // Four nodes and the links woven between them, and the program's name.
    QPixmap logo(QSize(220, 64));
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF nodes[4] = {{14, 14}, {50, 14}, {14, 50}, {50, 50}};
    const QColor colours[4] = {QColor(230, 120, 20), QColor(0, 110, 140), QColor(150, 40, 90), QColor(60, 150, 70)};
    p.setPen(QPen(QColor(0, 70, 100), 2.5));
    p.setBrush(Qt::NoBrush);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            QPainterPath thread(nodes[a]);
            // Each of the six pairs of nodes is joined by a quadratic curve. For most pairs the
            // control point is the midpoint, which gives a straight line. Only the two diagonals
            // are bowed: pair 0–3 gets a control point of (32,32)+(6,0)=(38,32), and pair 1–2 gets
            // (32,32)+(0,−6)=(32,26).
            const QPointF middle = (nodes[a] + nodes[b]) / 2 + QPointF(b - a == 3 ? 6 : 0, a + b == 3 && b - a == 1 ? -6 : 0);
            thread.quadTo(middle, nodes[b]);
            p.drawPath(thread);
        }
    // Nodes are drawn after the threads so that each disc covers the ends of its curves.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(colours[i]);
        p.drawEllipse(nodes[i], 7, 7);
    }
    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(68, 6, 150, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Realizzato con"));
    QFont name(QStringLiteral("Sans Serif"));
    name.setPixelSize(20);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0, 70, 100));
    p.drawText(QRectF(68, 20, 150, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Arvendo"));
    name.setPixelSize(13);
    name.setBold(false);
    p.setFont(name);
    p.setPen(QColor(150, 40, 90));
    p.drawText(QRectF(68, 42, 150, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nodeweave 6.0"));
    p.setPen(QColor(200, 200, 200));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, logo.width() - 1, logo.height() - 1));
    return logo;
}

QCursor frmPlayer::WaitClickCursor()
{
    // A mouse whose left button is lit: the reader is to click.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 4, 16, 24), 8, 8);
    p.setBrush(QColor(230, 40, 30));
    QPainterPath left;
    left.moveTo(16, 4.5);
    left.lineTo(16, 14);
    left.lineTo(8.5, 14);
    left.arcTo(QRectF(8.5, 4.5, 15, 15), 180, -90);
    left.closeSubpath();
    p.drawPath(left);
    p.drawLine(QPointF(8.5, 14), QPointF(23.5, 14));
    // The hotspot (16,4) is the top middle of the drawn mouse body.
    return QCursor(picture, 16, 4);
}

// --- showing ---------------------------------------------------------------------

void frmPlayer::SetBackColor(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void frmPlayer::ShowNavigator(bool show)
{
    mNavigator->setVisible(show);
    if (show) {
        mNavigator->raise();
        placeNavigator();
    }
}

void frmPlayer::placeNavigator()
{
    mNavigator->adjustSize();
    // The navigator is kept at the window's right edge. It sits at the top, or just under the
    // title bar when the bar is shown. QRect::bottom is inclusive, hence the + 1.
    mNavigator->move(width() - mNavigator->width(), mTitleBar->isVisible() ? mTitleBar->geometry().bottom() + 1 : 0);
}

void frmPlayer::ShowTitleBar(const QString &fileName)
{
    mCaption->setText(fileName + QStringLiteral(" - ") + windowTitle());
    mTitleBar->show();
    mTitleBar->raise();
    placeTitleBar();
    placeNavigator();
    update();
}

void frmPlayer::HideTitleBar()
{
    mTitleBar->hide();
    placeNavigator();
    update();
}

bool frmPlayer::titleBarVisible() const
{
    // Uses isVisibleTo(this) so the answer follows the bar's own show and hide state even while
    // the player window is hidden.
    return mTitleBar->isVisibleTo(this);
}

QString frmPlayer::titleText() const
{
    return mCaption->text();
}

void frmPlayer::SetReloadEnabled(bool on)
{
    mReload->setEnabled(on);
}

void frmPlayer::placeTitleBar()
{
    const int edge = XeTwips::ToPixels(30);
    // The bar is inset by the same edge on the left, top and right, so its width is the window's
    // width minus twice the edge.
    mTitleBar->setGeometry(edge, edge, width() - 2 * edge, mTitleBar->sizeHint().height());
}

void frmPlayer::TakePage(QWidget *page, const QSize &size)
{
    page->setParent(this);
    page->resize(size);
    // The page is centred in the window. For example, a 640×480 page in an 800×600 window lands at
    // (80,60). A page larger than the window gets a negative offset.
    page->move((width() - size.width()) / 2, (height() - size.height()) / 2);
    // Lowering the page keeps the title bar, navigator and end screen above it.
    page->lower();
    page->show();
}

void frmPlayer::ShowEndScreen(const QPixmap &endImage, const QSize &limit)
{
    const QSize logo = mMadeWith->size();
    if (!endImage.isNull()) {
        // The end image's size is raised to at least the logo's size, then capped at limit. For
        // example, a 100×40 image with a 220×64 logo gives 220×64, which is then bounded by limit.
        QSize size = endImage.size().expandedTo(logo).boundedTo(limit);
        mEndForm->resize(size);
        mEndFile->setGeometry(QRect(QPoint(0, 0), size));
        mEndFile->setPixmap(endImage);
        mEndFile->show();
        // The logo is pinned to the bottom-right corner of the form, over the image.
        mMadeWith->move(size.width() - logo.width(), size.height() - logo.height());
        mEndForm->move((width() - size.width()) / 2, (height() - size.height()) / 2);
    } else {
        mEndFile->clear();
        mEndFile->hide();
        mEndForm->resize(logo);
        mMadeWith->move(0, 0);
        // With no image, the form shrinks to the logo alone and sits near the window's
        // bottom-right corner, inset by the twip margin on both sides.
        mEndForm->move(width() - logo.width() - XeTwips::ToPixels(30), height() - logo.height() - XeTwips::ToPixels(30));
    }
    mMadeWith->raise();
    mEndForm->show();
    mEndForm->raise();
}

void frmPlayer::HideEndScreen()
{
    mEndForm->hide();
}

bool frmPlayer::endScreenVisible() const
{
    return mEndForm->isVisibleTo(this);
}

frmTimer *frmPlayer::ShowTimer(int seconds, int style, const QRect &pageOnScreen)
{
    // Any earlier countdown is closed first, so at most one is held at a time.
    CloseTimer();
    mCountdown = new frmTimer(this);
    // WA_DeleteOnClose makes close() delete the countdown. mCountdown is a QPointer, so it becomes
    // null by itself when that happens.
    mCountdown->setAttribute(Qt::WA_DeleteOnClose);
    mCountdown->SetTotalSeconds(seconds);
    mCountdown->SetStyle(style);
    // The countdown is shown before it is moved so that frameGeometry includes its frame. For
    // example, a page spanning x 0–639 and a 200-wide frame gives x = 639 + 1 − 200 = 440.
    mCountdown->show();
    // Its frame's right edge on the page's right edge, its top on the page's top.
    mCountdown->move(pageOnScreen.right() + 1 - mCountdown->frameGeometry().width(), pageOnScreen.top());
    return mCountdown;
}

void frmPlayer::CloseTimer()
{
    if (mCountdown)
        mCountdown->close();
    mCountdown = nullptr;
}

// --- events ----------------------------------------------------------------------

void frmPlayer::mousePressEvent(QMouseEvent *event)
{
    mPressed = true;
    emit mousePressed();
    QWidget::mousePressEvent(event);
}

void frmPlayer::mouseReleaseEvent(QMouseEvent *event)
{
    // clicked is emitted only when the press started on this window and the release falls inside
    // it. A drag that ends outside the window emits mousePressed but not clicked.
    if (mPressed && rect().contains(event->position().toPoint()))
        emit clicked();
    mPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void frmPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title bar is re-placed only while it shows. The navigator is re-placed every time
    // because it follows the right edge.
    if (mTitleBar->isVisible())
        placeTitleBar();
    placeNavigator();
}

void frmPlayer::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!mTitleBar->isVisible())
        return;
    // A raised frame round the window of a remote document.
    QPainter p(this);
    // The rectangle is shrunk by one so that the bottom and right lines land on the last pixel row
    // and column. White on the top and left, black on the bottom and right, and a grey inner line
    // give the raised look.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::black);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void frmPlayer::closeEvent(QCloseEvent *event)
{
    // The event is ignored so the window stays open. Whoever handles closeRequested decides
    // whether the document ends.
    event->ignore();
    emit closeRequested();
}

bool frmPlayer::eventFilter(QObject *watched, QEvent *event)
{
    // The title bar and its caption drag the window.
    if ((watched == mTitleBar || watched == mCaption) && event->type() == QEvent::MouseButtonPress) {
        if (QWindow *handle = windowHandle())
            handle->startSystemMove();
        // The press is consumed so it does not also reach the window's own press handling and emit
        // mousePressed. When there is no native window handle, the press is still swallowed.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
