/*
 * Shows a linked file as its type's icon above its elided name, and asks for it to be opened on a
 * double-click. Load records the frame, the background and scroll choices, then picks the icon
 * once for each new file. Clear forgets the file, so paintEvent then draws only the frame.
 */
#include "XeWinOle.h"

#include "XeUtility.h"
#include "XeWindow.h"
#include "slides/XeSlideError.h"
#include "slides/XeSlideRenderer.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kIconSide = 48;
}

XeWinOle::XeWinOle(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewOle"));
}

int XeWinOle::Kind() const
{
    return XeWindow::Ole;
}

QIcon XeWinOle::IconFor(const QString &path)
{
    // The lookup falls back in three steps: the MIME type's own theme icon, then its generic
    // family icon, then the platform's file icon. A type the theme does not know still gets a
    // picture this way.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileInfo(path));
    return icon;
}

bool XeWinOle::Load(const XeWindow &window)
{
    TakeFrame(window);
    mTransparent = window.TranspBackg;
    mScrollBars = window.ScrollBars;
    setAttribute(Qt::WA_NoSystemBackground, mTransparent);
    // A file already shown only needs a repaint for the new frame and background; the icon is
    // kept.
    if (!NeedsLoading(window.FileName)) {
        update();
        return true;
    }
    // A missing file leaves the viewer empty, so paintEvent stops after the frame.
    if (!QFileInfo(window.FileName).isFile()) {
        SetLoadedFile(QString());
        ReportFile(window.FileName, XeSlideError::NotFound());
        return false;
    }
    SetLoadedFile(window.FileName);
    mIcon = IconFor(window.FileName);
    setToolTip(window.FileName);
    update();
    return true;
}

void XeWinOle::Clear()
{
    SetLoadedFile(QString());
    mIcon = QIcon();
    setToolTip(QString());
    update();
}

void XeWinOle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mTransparent)
        XeSlideRenderer::DrawBorder(painter, QRectF(rect()), FxBorder());
    else
        PaintFrame(painter);
    if (FileName().isEmpty())
        return;
    const QRect content = ContentRect();
    const int text = fontMetrics().height();
    // The icon and caption are centred as one block. With a 16-pixel line, the icon's top sits 32
    // pixels above the centre ((48 + 16) / 2).
    const QRect iconRect(content.center().x() - kIconSide / 2, content.center().y() - (kIconSide + text) / 2,
                         kIconSide, kIconSide);
    mIcon.paint(&painter, iconRect);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect caption(content.left() + 2, iconRect.bottom() + 2, content.width() - 4, text);
    painter.drawText(caption, Qt::AlignCenter,
                     fontMetrics().elidedText(XeUtility::GetFileName(FileName()), Qt::ElideMiddle, caption.width()));
}

void XeWinOle::mouseDoubleClickEvent(QMouseEvent *event)
{
    XeWinBase::mouseDoubleClickEvent(event);
    if (!FileName().isEmpty())
        emit OpenRequested(FileName());
}
