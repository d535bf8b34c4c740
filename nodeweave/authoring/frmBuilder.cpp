/*
 * Hosts the page on which a node's windows are edited: a white container sized to the document's
 * page and centred in this widget, the viewers created inside it, a border frame and a note
 * editor. Mouse signals from viewers are turned into page twips and forwarded to the page editor,
 * and clicks that run links go to the page events object. Presses on this widget itself go to the
 * editor's page handlers. Keys reach the editor both from this widget and, through an event
 * filter, from the container. Favourites dragged from the button supply are accepted over the page
 * and reported with their position in twips.
 */
#include "frmBuilder.h"

#include "frmButtonSupply.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "IXeViewer.h"
#include "NwPageEditor.h"
#include "NwPageEvents.h"
#include "XeWinBrowser.h"
#include "XeTextNote.h"
#include "XeTwips.h"
#include "XeViewerFactory.h"
#include "XeWinInternet.h"
#include "XeWindow.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

frmBuilder::frmBuilder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBuilder"));
    mContainer = new QWidget(this);
    mContainer->setObjectName(QStringLiteral("picContainer"));
    // Favourites are dragged here from "Preferiti".
    setAcceptDrops(true);
    mContainer->setAutoFillBackground(true);
    QPalette palette = mContainer->palette();
    palette.setColor(QPalette::Window, Qt::white);
    mContainer->setPalette(palette);
    // Until PreparePage or setPageSize receives a document's size, the page is 640×480 pixels.
    mContainer->resize(kDefaultPageWidth, kDefaultPageHeight);
    mContainer->setFocusPolicy(Qt::StrongFocus);
    // The document border: a line round the page, under every viewer.
    auto *border = new QFrame(mContainer);
    border->setObjectName(QStringLiteral("shpDocBorder"));
    border->setFrameShape(QFrame::Box);
    // The border never takes clicks, so presses fall through to whatever lies under it.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setGeometry(mContainer->rect());
    border->hide();
    mDocBorder = border;
    setFocusPolicy(Qt::StrongFocus);
    // The container takes the focus on viewer presses, so its key presses must be filtered here to
    // reach the editor.
    mContainer->installEventFilter(this);
}

IXeViewer *frmBuilder::CreateViewer(int kind)
{
    // Database forms have no viewer until the form control comes.
    IXeViewer *viewer = XeViewerFactory::Create(kind, mContainer).release();
    // A kind the factory makes no viewer for returns null, with nothing connected.
    if (!viewer)
        return nullptr;
    if (kind == XeWindow::Background)
        viewer->setObjectName(QStringLiteral("xewBackg"));
    viewer->hide();
    // Objects are selected, moved and sized on backgrounds and images.
    auto toPage = [viewer](int x, int y) { return viewer->GeometryTwips().topLeft() + QPoint(x, y); };
    connect(viewer, &IXeViewer::MouseDown, this, [this, viewer, toPage](int button, int shift, int x, int y) {
        // Kept for DblClick, ButtonClick and FrameClick handling, whose slots use no position of
        // their own.
        mLastPress = toPage(x, y);
        mContainer->setFocus();
        if (mEditor)
            mEditor->ViewerMouseDown(viewer, Qt::MouseButton(button), Qt::KeyboardModifiers(shift), mLastPress);
    });
    connect(viewer, &IXeViewer::MouseMove, this, [this, toPage](int, int, int x, int y) {
        if (mEditor)
            mEditor->ViewerMouseMove(toPage(x, y));
    });
    connect(viewer, &IXeViewer::MouseUp, this, [this, toPage](int button, int shift, int x, int y) {
        if (mEditor)
            mEditor->ViewerMouseUp(Qt::MouseButton(button), Qt::KeyboardModifiers(shift), toPage(x, y));
    });
    connect(viewer, &IXeViewer::DblClick, this, [this, viewer] {
        if (mEditor)
            mEditor->DoubleClick(viewer, mLastPress);
    });
    connect(viewer, &IXeViewer::ButtonClick, this, [this, viewer](int id) {
        if (mEvents)
            mEvents->ViewerClicked(viewer, id, mLastPress);
    });
    if (auto *browser = qobject_cast<XeWinBrowser *>(viewer)) {
        // Frame clicks are passed on to select a frame only outside play mode.
        connect(browser, &XeWinBrowser::FrameClick, this, [this, viewer](int, int linkId, int, int) {
            if (mEvents && !viewer->PlayMode())
                mEvents->FrameSelected(viewer, linkId);
        });
    }
    return viewer;
}

void frmBuilder::PreparePage(const QSize &pixels)
{
    // An invalid size keeps the current page; an equal size skips the resize and the recentring.
    if (pixels.isValid() && pixels != mContainer->size())
        setPageSize(pixels);
    mContainer->show();
}

bool frmBuilder::InternetEngineAvailable() const
{
    return XeWinInternet::EngineAvailable();
}

void frmBuilder::SetDocBorderVisible(bool visible)
{
    // The geometry is refreshed because the container may have been resized since the border was
    // placed; lower keeps the border beneath every viewer.
    mDocBorder->setGeometry(mContainer->rect());
    mDocBorder->setVisible(visible);
    mDocBorder->lower();
}

void frmBuilder::CloseNoteEditor()
{
    if (mNote)
        mNote->CloseNote();
}

XeTextNote *frmBuilder::TextNote()
{
    // On the page container, which goes into the reader window with the page.
    if (!mNote)
        mNote = new XeTextNote(mContainer);
    return mNote;
}

bool frmBuilder::DocBorderVisible() const
{
    // isVisibleTo reads the border's own state relative to the container, so the answer holds even
    // while the container itself is not shown.
    return mDocBorder->isVisibleTo(mContainer);
}

void frmBuilder::setPageSize(const QSize &pixels)
{
    mContainer->resize(pixels);
    mDocBorder->setGeometry(mContainer->rect());
    Center();
}

QSize frmBuilder::pageSize() const
{
    return mContainer->size();
}

void frmBuilder::Center()
{
    // Negative offsets are clamped to 0: a 640-pixel-wide page starts at x 0 in a 500-pixel frame,
    // and at x 80 in an 800-pixel frame.
    mContainer->move(qMax(0, (width() - mContainer->width()) / 2), qMax(0, (height() - mContainer->height()) / 2));
    // Emitted on every centring, whether or not the answer changed.
    emit areaMovableChanged(pageTallerThanFrame());
}

bool frmBuilder::pageTallerThanFrame() const
{
    return mContainer->height() > height();
}

void frmBuilder::dragEnterEvent(QDragEnterEvent *event)
{
    if (frmButtonSupply::DraggedIndex(event->mimeData()) > 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmBuilder::dragMoveEvent(QDragMoveEvent *event)
{
    // Drops are accepted only over the page container, measured in this widget's coordinates, so
    // favourites always land on the page.
    const bool onPage = mContainer->geometry().contains(event->position().toPoint());
    if (onPage && frmButtonSupply::DraggedIndex(event->mimeData()) > 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmBuilder::dropEvent(QDropEvent *event)
{
    const int index = frmButtonSupply::DraggedIndex(event->mimeData());
    if (index <= 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop point is turned into page twips before it is reported.
    emit favouriteDropped(index, pageTwips(event->position()));
}

QPoint frmBuilder::pageTwips(const QPointF &pixels) const
{
    // Maps the point into the container, then scales from pixels to twips by XeTwips::PerPixel; a
    // point left of or above the page gives negative twips.
    return mContainer->mapFrom(this, pixels.toPoint()) * XeTwips::PerPixel;
}

void frmBuilder::setPageTop(int pixels)
{
    // Only the vertical position changes; the next Center puts the page back.
    mContainer->move(mContainer->x(), pixels);
}

void frmBuilder::AdoptPage()
{
    // Reparenting hides a widget in Qt, so the container is shown again after the move.
    if (mContainer->parentWidget() != this)
        mContainer->setParent(this);
    mContainer->move(0, 0);
    mContainer->show();
    Center();
}

void frmBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Recentres on every resize, so areaMovableChanged follows the frame's height.
    Center();
}

// In position mode the page container is disabled: presses on it and on
// its viewers reach the page itself, which moves and sizes windows.
void frmBuilder::mousePressEvent(QMouseEvent *event)
{
    // The focus is taken so that later keys arrive in keyPressEvent and reach the editor.
    setFocus();
    if (mEditor)
        mEditor->PageMouseDown(event->button(), event->modifiers(), pageTwips(event->position()));
}

void frmBuilder::mouseMoveEvent(QMouseEvent *event)
{
    if (mEditor)
        mEditor->PageMouseMove(pageTwips(event->position()));
}

void frmBuilder::mouseReleaseEvent(QMouseEvent *event)
{
    if (mEditor)
        mEditor->PageMouseUp(event->button(), event->modifiers(), pageTwips(event->position()));
}

void frmBuilder::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Passes no viewer, unlike a viewer's double click, along with the click point in page twips.
    if (mEditor)
        mEditor->DoubleClick(nullptr, pageTwips(event->position()));
}

void frmBuilder::keyPressEvent(QKeyEvent *event)
{
    // Keys the editor does not consume go on to QWidget's default handling.
    if (!mEditor || !mEditor->KeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool frmBuilder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mContainer && event->type() == QEvent::KeyPress && mEditor) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A consumed key stops here, so the container does not handle it too; other keys continue
        // as usual.
        if (mEditor->KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
