#include "XeTextNote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kNoteMargin = 6;        // pixels between the frame and the text
constexpr int kMinNoteWidth = 160;    // a narrow page still gets a readable note
} // namespace

XeTextNote::XeTextNote(QWidget *page)
    : QFrame(page)
    , mLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("XeTextNote"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    mLabel->setObjectName(QStringLiteral("lblNote"));
    mLabel->setWordWrap(true);
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kNoteMargin, kNoteMargin, kNoteMargin, kNoteMargin);
    layout->addWidget(mLabel);
    hide();
}

void XeTextNote::SetNoteFont(const QFont &font)
{
    mLabel->setFont(font);
}

void XeTextNote::SetColors(const QColor &text, const QColor &back)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    setPalette(palette);
    mLabel->setPalette(palette);
}

void XeTextNote::SetText(const QString &text)
{
    mLabel->setText(text);
}

QString XeTextNote::Text() const
{
    return mLabel->text();
}

void XeTextNote::ShowAt(const QPoint &pixels)
{
    const QWidget *page = parentWidget();
    const QSize area = page ? page->size() : QSize(640, 480);
    // At most half the page wide, so that a long text wraps into a box.
    const int frame = 2 * (kNoteMargin + lineWidth());
    const int maxText = std::max(kMinNoteWidth, area.width() / 2) - frame;
    const QFontMetrics metrics(mLabel->font());
    const int natural = metrics.boundingRect(QRect(0, 0, maxText, 100000), Qt::TextWordWrap, mLabel->text()).width();
    const int width = std::min(natural, maxText) + frame + 1;
    const int height = mLabel->heightForWidth(width - frame) + frame;
    resize(width, height);
    const int x = std::clamp(pixels.x(), 0, std::max(0, area.width() - width));
    const int y = std::clamp(pixels.y(), 0, std::max(0, area.height() - height));
    move(x, y);
    if (!mWatching) {
        mWatching = true;
        // From the next event on: the press or double click that ran the
        // link may still be on its way to the page.
        QTimer::singleShot(0, this, [this] {
            if (mWatching)
                qApp->installEventFilter(this);
        });
    }
    show();
    raise();
}

void XeTextNote::CloseNote()
{
    if (isVisible())
        hide();
}

bool XeTextNote::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press goes on to whatever it landed on.
        CloseNote();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && isVisible()) {
            CloseNote();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void XeTextNote::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    if (!mWatching)
        return;
    qApp->removeEventFilter(this);
    mWatching = false;
    // Hidden with the page (a node shown elsewhere): it stays closed when the page shows again.
    if (!isHidden())
        hide();
    emit Closed();
}
