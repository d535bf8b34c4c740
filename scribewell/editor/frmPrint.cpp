/*
 * Runs the print dialog, with the page range and four margins in centimetres on the left and a
 * hidden preview on the right. Both Anteprima and Stampa first go through takeFields and then
 * checkRange. takeFields parses the margins, stores them and the range in the shared
 * SwPrintSettings, and lays the text out into XeTextPages. checkRange rejects a page range that
 * falls outside that layout. The preview draws one page at screen size and shows it reduced by
 * kReduction, and a click swaps in the full-size image inside a scroll area. Printing draws the
 * selected pages into the QPrinter using the same frame, measured in printer dots.
 */
#include "frmPrint.h"

#include "richtext/XeRichFormat.h"
#include "richtext/XeTextPages.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// This is the ratio between the page at screen size and its thumbnail; the thumbnail size, the
// margin ticks and the click-to-zoom mapping all divide or multiply by it.
constexpr double kReduction = 4.5;

const QString kBadMargin = QStringLiteral("Il margine indicato non è valido: indicare i centimetri, per esempio 2,50.");
const QString kNoRoom = QStringLiteral("I margini indicati non lasciano spazio al testo sulla pagina.");
const QString kFromBeyondEnd = QStringLiteral("Il testo ha %1 pagine: la stampa non può iniziare dopo l'ultima.");
const QString kFromBelowOne = QStringLiteral("La prima pagina del testo è la pagina 1.");
const QString kToBeforeFrom = QStringLiteral("L'ultima pagina da stampare non può precedere la prima.");
const QString kPrintFailed = QStringLiteral("Impossibile stampare: la stampante o il file di destinazione non sono disponibili.");

// Twips of the page to pixels at screen size.
int px(double twips)
{
    // The value is rounded to the nearest whole pixel, so frame edges and image sizes are
    // integers.
    return int(std::lround(XeRichFormat::twipsToPixels(twips)));
}

} // namespace

// Only references to the printer, the text and the settings are kept, so all three must outlive
// the dialog. The caller sees the margins and range that takeFields writes into settings.
frmPrint::frmPrint(UiServices &ui, const QString &title, QPrinter &printer, const QTextDocument &text,
                   SwPrintSettings &settings, QWidget *parent)
    : QDialog(parent), mUi(ui), mTitle(title), mPrinter(printer), mText(text), mSettings(settings),
      mPage(metricsOf(printer))
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *pages = new QGroupBox(QStringLiteral("Pagine da stampare"));
    mAll = new QRadioButton(QStringLiteral("Tutte"));
    mAll->setObjectName(QStringLiteral("optAll"));
    mAll->setChecked(true);
    mRange = new QRadioButton(QStringLiteral("Pagine da:"));
    mRange->setObjectName(QStringLiteral("optRange"));
    mFrom = field("Text1", QStringLiteral("1"));
    // Both range fields are read with toInt only in takeFields, so text that is not a number
    // reaches setPages as 0.
    mTo = field("Text2", QStringLiteral("-1"));
    auto *pagesLayout = new QGridLayout(pages);
    pagesLayout->addWidget(mAll, 0, 0, 1, 4);
    pagesLayout->addWidget(mRange, 1, 0);
    pagesLayout->addWidget(mFrom, 1, 1);
    pagesLayout->addWidget(new QLabel(QStringLiteral("a:")), 1, 2);
    pagesLayout->addWidget(mTo, 1, 3);
    auto enableRange = [this] {
        mFrom->setEnabled(mRange->isChecked());
        mTo->setEnabled(mRange->isChecked());
    };
    connect(mRange, &QRadioButton::toggled, this, enableRange);
    // This is called once directly because toggled is not emitted for the starting state, so the
    // range fields open disabled.
    enableRange();

    auto *margins = new QGroupBox(QStringLiteral("Margini (cm)"));
    auto *marginsLayout = new QGridLayout(margins);
    // These arrays and mMargins share the order left, top, right, bottom. takeFields relies on
    // that order when building SwMargins, and it focuses mMargins[2] (the right margin) when the
    // margins leave no room.
    const char *names[] = {"Text3", "Text4", "Text5", "Text6"};
    const char *labels[] = {"Sinistra:", "Superiore:", "Destra:", "Inferiore:"};
    // The proposed margins depend on the page and on the document's own width, and they pass
    // through validated, as takeFields does later.
    const SwMargins proposed = SwPrintSettings::validated(
        mSettings.proposedMargins(mPage, XeRichFormat::documentWidth(&mText)), mPage);
    const double values[] = {proposed.left, proposed.top, proposed.right, proposed.bottom};
    for (int i = 0; i < 4; ++i) {
        mMargins[i] = field(names[i], SwPrintSettings::formatCentimetres(values[i]));
        // Two margins go on each row: i/2 is the row and (i%2)*2 the label column. For example,
        // i=3 (Inferiore) goes to row 1, with its label in column 2 and its field in column 3.
        marginsLayout->addWidget(new QLabel(QString::fromUtf8(labels[i])), i / 2, (i % 2) * 2);
        marginsLayout->addWidget(mMargins[i], i / 2, (i % 2) * 2 + 1);
    }

    mView = new QPushButton(QStringLiteral("Anteprima"));
    mView->setObjectName(QStringLiteral("btnView"));
    auto *printButton = new QPushButton(QStringLiteral("&Stampa"));
    printButton->setObjectName(QStringLiteral("btnPrint"));
    printButton->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(mView);
    buttons->addStretch(1);
    buttons->addWidget(printButton);
    buttons->addWidget(cancel);

    auto *left = new QVBoxLayout;
    left->addWidget(pages);
    left->addWidget(margins);
    left->addStretch(1);
    left->addLayout(buttons);

    // The preview, hidden until "Anteprima".
    mPreviewFrame = new QGroupBox(QStringLiteral("Anteprima"));
    mPreviewFrame->setObjectName(QStringLiteral("fraPreview"));
    auto *previous = new QPushButton(QStringLiteral("Precedente"));
    previous->setObjectName(QStringLiteral("btnPrevious"));
    auto *next = new QPushButton(QStringLiteral("Successiva"));
    next->setObjectName(QStringLiteral("btnNext"));
    mPageLabel = new QLabel;
    mPageLabel->setObjectName(QStringLiteral("lblPage"));
    mReduced = new QLabel;
    mReduced->setObjectName(QStringLiteral("picPage"));
    mReduced->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mReduced->setCursor(Qt::CrossCursor);
    mReduced->installEventFilter(this);
    mZoomPicture = new QLabel;
    mZoomPicture->setObjectName(QStringLiteral("picZoom"));
    mZoomPicture->installEventFilter(this);
    mZoom = new QScrollArea;
    mZoom->setObjectName(QStringLiteral("scrZoom"));
    mZoom->setWidget(mZoomPicture);
    mZoom->horizontalScrollBar()->setSingleStep(20);
    mZoom->verticalScrollBar()->setSingleStep(20);
    mZoom->hide();
    // The thumbnail is the page in pixels divided by kReduction, plus 4 pixels for the shadow that
    // drawPreview adds. The zoom area gets the same size, so swapping the two in one grid cell
    // does not move the dialog.
    const QSize reduced(int(px(mPage.pageWidth) / kReduction) + 4, int(px(mPage.pageHeight) / kReduction) + 4);
    mReduced->setFixedSize(reduced);
    mZoom->setFixedSize(reduced);
    auto *navigation = new QHBoxLayout;
    navigation->addWidget(previous);
    navigation->addWidget(next);
    navigation->addStretch(1);
    auto *previewLayout = new QGridLayout(mPreviewFrame);
    previewLayout->addLayout(navigation, 0, 0);
    previewLayout->addWidget(mPageLabel, 1, 0);
    previewLayout->addWidget(mReduced, 2, 0);
    // mReduced and mZoom share cell (2,0), and only one of them is visible at a time, as switched
    // by showPage, showZoom and a click on the zoomed picture.
    previewLayout->addWidget(mZoom, 2, 0);
    mPreviewFrame->hide();

    auto *row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(mPreviewFrame);
    // A fixed-size constraint makes the dialog grow to fit when the preview frame is shown.
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(mView, &QPushButton::clicked, this, &frmPrint::preview);
    // The dialog closes only after a successful print; a validation error or a printer error
    // leaves it open.
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (print())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(previous, &QPushButton::clicked, this, [this] {
        // mPages stays null until takeFields has succeeded, so the navigation buttons do nothing
        // before a preview or print attempt.
        if (mPages && mPreviewPage > 0)
            showPage(mPreviewPage - 1);
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (mPages && mPreviewPage < mPages->pageCount() - 1)
            showPage(mPreviewPage + 1);
    });
}

frmPrint::~frmPrint() = default;

SwPageMetrics frmPrint::metricsOf(const QPrinter &printer)
{
    // The page size and the printer's minimum margins are read in points and converted at 20 twips
    // per point; for example, a page 595.3 points wide is 11906 twips. The printable size is the
    // page minus both minimum margins.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF full = layout.fullRect();
    const QMarginsF least = layout.minimumMargins();
    auto twips = [](double points) { return int(std::lround(points * 20)); };
    SwPageMetrics m;
    m.pageWidth = twips(full.width());
    m.pageHeight = twips(full.height());
    m.leftOffset = twips(least.left());
    m.topOffset = twips(least.top());
    m.printableWidth = m.pageWidth - m.leftOffset - twips(least.right());
    m.printableHeight = m.pageHeight - m.topOffset - twips(least.bottom());
    return m;
}

QLineEdit *frmPrint::field(const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(70);
    edit->installEventFilter(this);
    return edit;
}

bool frmPrint::takeFields()
{
    // The first field that fails to parse stops the check, with focus and selection placed on it
    // so it can be retyped at once.
    double values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = SwPrintSettings::parseCentimetres(mMargins[i]->text());
        if (!value) {
            mUi.showMessage(MessageIcon::Warning, mTitle, kBadMargin);
            mMargins[i]->setFocus();
            mMargins[i]->selectAll();
            return false;
        }
        values[i] = *value;
    }
    // The validated margins are written back to the fields, so the user sees the values actually
    // used whenever validated changed them.
    const SwMargins margins = SwPrintSettings::validated({values[0], values[1], values[2], values[3]}, mPage);
    const double shown[] = {margins.left, margins.top, margins.right, margins.bottom};
    for (int i = 0; i < 4; ++i)
        mMargins[i]->setText(SwPrintSettings::formatCentimetres(shown[i]));
    // setFrame refuses margins that leave no area for the text, and focus then goes to the right
    // margin field.
    if (!mSettings.setFrame(margins, mPage)) {
        mUi.showMessage(MessageIcon::Warning, mTitle, kNoRoom);
        mMargins[2]->setFocus();
        return false;
    }
    mSettings.setPages(mAll->isChecked(), mFrom->text().trimmed().toInt(), mTo->text().trimmed().toInt());
    // The layout is rebuilt on each call, using the width and height that setFrame stored, and it
    // replaces any earlier layout.
    mPages = std::make_unique<XeTextPages>(mText, mSettings.docWidth, mSettings.pageHeight);
    return true;
}

bool frmPrint::checkRange()
{
    // This needs mPages, so it is only reached after a successful takeFields.
    const int count = mPages->pageCount();
    const SwPrintSettings::RangeCheck check = mSettings.checkRange(count);
    if (check.fault == SwPrintSettings::RangeFault::None)
        return true;
    // On a fault, the offending field is replaced with correctedValue and selected after the beep
    // and the message, so pressing the button again can pass this check.
    QApplication::beep();
    QLineEdit *edit = check.inFromField() ? mFrom : mTo;
    edit->setText(QString::number(check.correctedValue));
    QString text;
    switch (check.fault) {
    case SwPrintSettings::RangeFault::FromBeyondEnd: text = kFromBeyondEnd.arg(count); break;
    case SwPrintSettings::RangeFault::FromBelowOne: text = kFromBelowOne; break;
    default: text = kToBeforeFrom; break;
    }
    mUi.showMessage(MessageIcon::Warning, mTitle, text);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void frmPrint::preview()
{
    // This works once per dialog: afterwards the frame is visible and the button disabled, so the
    // preview keeps the margins and range it was opened with.
    if (mPreviewFrame->isVisible() || !takeFields() || !checkRange())
        return;
    mPreviewFrame->show();
    mView->setEnabled(false);
    showPage(mSettings.firstPage);
}

void frmPrint::showPage(int page)
{
    if (!mPages)
        return;
    mZoom->hide();
    mReduced->show();
    // The page is clamped to 0..pageCount-1. For example, with 3 pages a request for 5 shows index
    // 2, labelled "Pag.: 3  di: 3".
    mPreviewPage = qBound(0, page, mPages->pageCount() - 1);
    drawPreview();
    mPageLabel->setText(pageLabel());
}

QString frmPrint::pageLabel() const
{
    if (!mPages)
        return {};
    return QStringLiteral("Pag.: %1  di: %2").arg(mPreviewPage + 1).arg(mPages->pageCount());
}

void frmPrint::drawPreview()
{
    // The page at screen size: what the zoom shows and the reduced page is made from.
    mFullPage = QImage(px(mPage.pageWidth), px(mPage.pageHeight), QImage::Format_RGB32);
    mFullPage.fill(Qt::white);
    // The text frame starts at the printer's minimum offset plus the extra margin from settings
    // and has the laid-out width and page height. print uses the same frame, in printer dots
    // instead of pixels.
    const QRectF frame(px(mPage.leftOffset + mSettings.extraLeft), px(mPage.topOffset + mSettings.extraTop),
                       px(mSettings.docWidth), px(mSettings.pageHeight));
    {
        // The painter is scoped so that it finishes before the image is copied into the zoom
        // pixmap.
        QPainter painter(&mFullPage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        mPages->drawPage(&painter, mPreviewPage, frame);
    }
    mZoomPicture->setPixmap(QPixmap::fromImage(mFullPage));
    mZoomPicture->resize(mFullPage.size());

    // The reduced page with its shadow and the margin marks.
    const QSize size(int(mFullPage.width() / kReduction), int(mFullPage.height() / kReduction));
    // The 4 extra pixels on each axis hold the grey shadow, which is painted at offset (4,4) and
    // then mostly covered by the page.
    QImage reduced(size + QSize(4, 4), QImage::Format_RGB32);
    reduced.fill(palette().color(QPalette::Window));
    QPainter painter(&reduced);
    painter.fillRect(QRect(QPoint(4, 4), size), QColor(128, 128, 128));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), mFullPage);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::blue, 1, Qt::DotLine));
    // The text frame is scaled to the thumbnail, and 6-pixel dotted ticks on the top and left
    // edges mark where the left, right, top and bottom margins fall.
    const QRectF marks(frame.topLeft() / kReduction, frame.size() / kReduction);
    painter.drawLine(QPointF(marks.left(), 0), QPointF(marks.left(), 6));
    painter.drawLine(QPointF(marks.right(), 0), QPointF(marks.right(), 6));
    painter.drawLine(QPointF(0, marks.top()), QPointF(6, marks.top()));
    painter.drawLine(QPointF(0, marks.bottom()), QPointF(6, marks.bottom()));
    painter.end();
    mReduced->setPixmap(QPixmap::fromImage(reduced));
}

QImage frmPrint::reducedPage() const
{
    // This gives what the thumbnail currently shows; before any preview has been drawn, it is an
    // empty image.
    return mReduced->pixmap().toImage();
}

void frmPrint::showZoom(const QPoint &at)
{
    mReduced->hide();
    mZoom->show();
    QScrollBar *h = mZoom->horizontalScrollBar();
    QScrollBar *v = mZoom->verticalScrollBar();
    // The clicked point is scaled up to full-page pixels and moved back by a quarter of the view
    // size, so the clicked spot lands inside the view rather than at its corner. For example, a
    // click at x=100 on a 200-pixel-wide thumbnail scrolls to 450-50=400, clamped to the scroll
    // range.
    h->setValue(qBound(0, int(at.x() * kReduction - mReduced->width() / 4.0), h->maximum()));
    v->setValue(qBound(0, int(at.y() * kReduction - mReduced->height() / 4.0), v->maximum()));
}

bool frmPrint::print()
{
    if (!takeFields() || !checkRange())
        return false;
    // Full-page mode puts the painter's origin at the paper corner, so the frame adds the minimum
    // offsets itself, as the preview does.
    mPrinter.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&mPrinter)) {
        mUi.showMessage(MessageIcon::Error, mTitle, kPrintFailed);
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Twips to the printer's dots.
    const double dots = mPrinter.resolution() / 1440.0;
    const QRectF frame((mPage.leftOffset + mSettings.extraLeft) * dots, (mPage.topOffset + mSettings.extraTop) * dots,
                       mSettings.docWidth * dots, mSettings.pageHeight * dots);
    bool first = true;
    for (int page = 0; page < mPages->pageCount(); ++page) {
        // Pages outside the chosen range are skipped, and newPage is called only between printed
        // pages, so the job does not begin with a blank page.
        if (!mSettings.prints(page))
            continue;
        // A failing newPage ends the painter and reports the error, and the dialog stays open.
        if (!first && !mPrinter.newPage()) {
            painter.end();
            mUi.showMessage(MessageIcon::Error, mTitle, kPrintFailed);
            return false;
        }
        first = false;
        mPages->drawPage(&painter, page, frame);
    }
    // The result of end tells whether the job finished, and the dialog closes only when it is
    // true.
    return painter.end();
}

bool frmPrint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Any filtered line edit selects its whole text on focus. The call is queued so that it
        // runs after the line edit has handled the focus event itself.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A click on the thumbnail opens the zoom only once a layout exists and the preview is
        // showing, and a click on the zoomed page goes back to the thumbnail. Both clicks are
        // consumed.
        if (watched == mReduced && mPages && mPreviewFrame->isVisible()) {
            showZoom(mouse->position().toPoint());
            return true;
        }
        if (watched == mZoomPicture) {
            mZoom->hide();
            mReduced->show();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
