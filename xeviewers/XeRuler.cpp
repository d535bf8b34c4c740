/*
 * Draws a ruler above a QTextEdit and changes, with the mouse, the indents of the paragraph at the
 * caret, the tab stops, the tab step and the document width. Marker positions are pixels of the
 * ruler, read from the text by positionsFromText relative to origin(), which follows the viewport,
 * the document margin and the horizontal scroll. During a drag the ruler draws mDragged, kept
 * within limits measured on mStart. Only on release does applyDrag turn the pixel movement into
 * twips and write it, in one edit block. Without an editor only the tab-kind box and the step
 * button are drawn.
 */
#include "XeRuler.h"

#include "richtext/XeParagraphFormat.h"
#include "richtext/XeRichFormat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace {

using Attribute = XeParagraphFormat::Attribute;
// 567 twips make a centimetre: 1440 twips to the inch divided by 2.54.
constexpr double kCentimetre = 567.0;

int pixels(double twips)
{
    return int(std::lround(XeRichFormat::twipsToPixels(twips)));
}

// A selection over paragraphs with different values reads as MixedIndent; it counts as 0 so the
// positions and the sums below stay defined.
int indent(const QTextCursor &cursor, Attribute attribute)
{
    const int v = XeParagraphFormat::value(cursor, attribute);
    return v == XeParagraphFormat::MixedIndent ? 0 : v;
}

} // namespace

XeRuler::XeRuler(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picRuler"));
    setAutoFillBackground(true);
    setEnabled(false);
}

QSize XeRuler::sizeHint() const
{
    return QSize(400, 30);
}

void XeRuler::attach(QTextEdit *editor)
{
    // Drops the previous editor's connections so it no longer refreshes the ruler; on the first
    // attach they are empty and disconnecting them does nothing.
    for (auto &c : mConnections)
        disconnect(c);
    mEditor = editor;
    // A drag begun on the previous editor's positions is dropped.
    mDrag = Drag::None;
    setEnabled(editor != nullptr);
    if (editor) {
        auto refresh = [this] { update(); };
        mConnections[0] = connect(editor, &QTextEdit::cursorPositionChanged, this, refresh);
        mConnections[1] = connect(editor->document(), &QTextDocument::contentsChanged, this, refresh);
        mConnections[2] = connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, refresh);
        // When the editor goes, the ruler detaches itself, which also disables it and repaints it.
        mConnections[3] = connect(editor, &QObject::destroyed, this, [this] { attach(nullptr); });
    }
    update();
}

int XeRuler::origin() const
{
    if (!mEditor)
        return scaleStart();
    const QWidget *viewport = mEditor->viewport();
    // The viewport's offset from the ruler, taken in global coordinates, plus the document margin,
    // less the scroll: a viewport 30 pixels right of the ruler, a margin of 4 and a scroll of 10
    // give an origin of 24.
    return viewport->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x()
        + int(mEditor->document()->documentMargin()) - mEditor->horizontalScrollBar()->value();
}

QRect XeRuler::tabKindBox() const
{
    return QRect(3, 3, 17, 17);
}

QRect XeRuler::tabStepButton() const
{
    return QRect(3, 22, 17, 7);
}

int XeRuler::scaleStart() const
{
    // The box's right() is 3 + 17 - 1 = 19, so the scale starts at 19 + 3 + 1 = 23, leaving a gap
    // after the box as wide as the box's left margin.
    return tabKindBox().right() + tabKindBox().left() + 1;
}

XeRuler::Positions XeRuler::positionsFromText() const
{
    Positions p;
    if (!mEditor)
        return p;
    const QTextCursor cursor = mEditor->textCursor();
    const int o = origin();
    const int left = indent(cursor, Attribute::LeftIndent);
    const int first = indent(cursor, Attribute::FirstLineIndent);
    const int right = indent(cursor, Attribute::RightIndent);
    const int width = XeRichFormat::documentWidth(mEditor->document());
    // Markers are kept by their left edge, HalfMarker left of the pixel they point to, so the
    // 9-pixel marker lies over that pixel; with origin 24 and a left indent of 48 pixels, p.left
    // is 67.
    p.left = o + pixels(left) - HalfMarker;
    p.firstLine = o + pixels(left + first) - HalfMarker;
    // The width marker has no HalfMarker: its 3-pixel rectangle is drawn from documentWidth - 1,
    // centred on the line.
    p.documentWidth = o + pixels(width);
    // The right indent is measured leftwards from the document width.
    p.right = o + pixels(width - right) - HalfMarker;
    return p;
}

QRect XeRuler::markerRect(Marker marker) const
{
    const Positions p = shown();
    switch (marker) {
    // The left marker's 12 pixels are a 7-pixel triangle over a 4-pixel box; paintEvent draws it
    // so and mousePressEvent splits the hit at top + 7.
    case Marker::FirstLine: return QRect(p.firstLine, bandTop() - 4, MarkerWidth, 8);
    case Marker::Left: return QRect(p.left, bandBottom() - 6, MarkerWidth, 12);
    case Marker::Right: return QRect(p.right, bandBottom() - 6, MarkerWidth, 8);
    case Marker::DocumentWidth: return QRect(p.documentWidth - 1, bandTop() + 1, 3, 12);
    }
    return {};
}

// --- drawing -------------------------------------------------------------

void XeRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = tabKindBox();
    const int start = scaleStart();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The band is white while an editor is attached and Midlight while the ruler is disabled.
    painter.fillRect(QRect(start, bandTop(), width() - start, bandBottom() - bandTop()), isEnabled() ? Qt::white : palette().color(QPalette::Midlight));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(start, bandBottom(), width(), bandBottom());

    // The tab-kind box with its mark, and the tab-step button under it.
    painter.fillRect(box, palette().color(QPalette::Button));
    painter.setPen(Qt::white);
    painter.drawRect(box.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::black, 2));
    const int barY = box.center().y() + 3;
    const int barLeft = box.left() + 4;
    const int barRight = box.right() - 4;
    painter.drawLine(barLeft, barY, barRight, barY);
    // Where the kind's mark stands on the bar: left end, middle, right end; without an editor kind
    // 0 is drawn.
    const int kindX[] = {barLeft, (barLeft + barRight) / 2 - 1, barRight - 2};
    painter.drawLine(kindX[mEditor ? mNextTabKind : 0] + 1, box.top() + 4, kindX[mEditor ? mNextTabKind : 0] + 1, barY);
    const QRect step = tabStepButton();
    painter.setPen(palette().color(QPalette::Dark));
    painter.fillRect(step, palette().color(QPalette::Button));
    painter.drawRect(step.adjusted(0, 0, -1, -1));
    painter.drawLine(step.center().x(), step.top(), step.center().x(), step.bottom());
    painter.setPen(Qt::black);
    painter.drawLine(step.left() + 3, step.center().y(), step.center().x() - 3, step.center().y());
    painter.drawLine(step.center().x() + 3, step.center().y(), step.right() - 3, step.center().y());
    painter.drawLine((step.center().x() + step.right()) / 2, step.top() + 2, (step.center().x() + step.right()) / 2, step.bottom() - 2);
    if (!mEditor)
        return;

    // Keeps the scale, the tabs and the markers of a text scrolled to the right off the box and
    // the button.
    painter.setClipRect(QRect(start, 0, width() - start, height()));
    // The scale: numbers and centimetre ticks, half-centimetre ticks.
    const int o = origin();
    QFont small = font();
    small.setPointSizeF(6.5);
    painter.setFont(small);
    painter.setPen(Qt::black);
    // u is in twips of the ruler (15 per pixel here) and starts at the first centimetre of the
    // text at or right of the ruler's left edge; with o = -50 the centimetres lie at -750 + k *
    // 567, and the first at or past 0 is 567 - fmod(750, 567) = 384.
    double u = o >= 0 ? o * 15.0 : kCentimetre - std::fmod(-o * 15.0, kCentimetre);
    // Runs past the right edge so that the half tick before the last whole centimetre is drawn
    // too.
    const double end = (width() + 1) * 15.0 + kCentimetre + kCentimetre / 2;
    for (; u <= end; u += kCentimetre) {
        // Centimetres counted from the text's left edge; n is 0 at the edge itself.
        const int n = int(std::lround((u - o * 15.0) / kCentimetre));
        // The half tick lies half a centimetre before each whole one; the - 1 is the same
        // one-pixel shift every line of the scale takes.
        const int half = pixels(u - kCentimetre / 2) - 1;
        const int whole = pixels(u) - 1;
        const int middle = (bandTop() + bandBottom()) / 2;
        if (half > start)
            painter.drawLine(half, middle + 2, half, bandBottom() - 1);
        // Each centimetre but the text's edge shows its number; the edge (n 0) gets a tick.
        if (whole > start && n > 0) {
            painter.drawText(QRect(whole - 10, bandTop(), 20, bandBottom() - bandTop()), Qt::AlignCenter, QString::number(n));
        } else if (whole > start) {
            painter.drawLine(whole, bandTop(), whole, bandBottom() - 1);
        }
    }
    // The default tab step, in grey, under the band.
    const int tabStep = XeParagraphFormat::tabStep(mEditor->document());
    if (tabStep > 0) {
        painter.setPen(QColor(128, 128, 128));
        // Grey ticks every tabStep twips from the text's edge to the ruler's right end; the
        // tabStep > 0 test keeps t from standing still.
        for (double t = 0; pixels(t) + o <= width(); t += tabStep)
            painter.drawLine(o + pixels(t) - 1, bandBottom() + 1, o + pixels(t) - 1, bandBottom() + 3);
    }
    // Tab stops: a vertical bar on the band's bottom, a foot to the side of its kind.
    painter.setPen(QPen(Qt::black, 2));
    for (const XeParagraphFormat::Tab &tab : XeParagraphFormat::tabs(mEditor->textCursor())) {
        const int x = o + pixels(tab.position);
        const int y = bandBottom() - 2;
        painter.drawLine(x, y - 6, x, y);
        // The foot lies right of the bar for a left tab, across it for a centred one and left of
        // it for a right one; kinds outside 0 to 2 are clamped.
        const int footLeft[] = {x, x - 3, x - 6};
        painter.drawLine(footLeft[qBound(0, tab.kind, 2)], y, footLeft[qBound(0, tab.kind, 2)] + 6, y);
    }

    // The markers.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(palette().color(QPalette::Button));
    // down points the triangle at the bottom; the + 1 is there because a QRect's right() and
    // bottom() are its last pixel, not past it.
    auto triangle = [&](const QRect &r, bool down) {
        QPainterPath path;
        if (down) {
            path.moveTo(r.left(), r.top());
            path.lineTo(r.right() + 1, r.top());
            path.lineTo(r.left() + r.width() / 2.0, r.bottom() + 1);
        } else {
            path.moveTo(r.left() + r.width() / 2.0, r.top());
            path.lineTo(r.right() + 1, r.bottom() + 1);
            path.lineTo(r.left(), r.bottom() + 1);
        }
        path.closeSubpath();
        painter.drawPath(path);
    };
    triangle(markerRect(Marker::FirstLine), true);
    const QRect left = markerRect(Marker::Left);
    // The left marker: an upward triangle of 7 pixels over a box of 4.
    triangle(QRect(left.left(), left.top(), left.width(), 7), false);
    painter.drawRect(QRect(left.left(), left.top() + 8, left.width(), 4));
    triangle(markerRect(Marker::Right), false);
    painter.fillRect(markerRect(Marker::DocumentWidth), QColor(128, 128, 128));
}

// --- the mouse -------------------------------------------------------------

void XeRuler::mousePressEvent(QMouseEvent *event)
{
    if (!mEditor || mDrag != Drag::None)
        return;
    const QPoint at = event->position().toPoint();
    const Positions p = positionsFromText();
    // The hit area grows by one pixel right and below, as the triangles reach right() + 1 and
    // bottom() + 1.
    auto hit = [&at, this](Marker m) { return markerRect(m).adjusted(0, 0, 1, 1).contains(at); };
    const QRect left = markerRect(Marker::Left);
    // The box and the button left of the scale come first: a marker of a
    // text scrolled to the right may lie over them.
    if (tabKindBox().contains(at)) {
        // Kinds turn 0, 1, 2, 0.
        mNextTabKind = (mNextTabKind + 1) % 3;
        update();
        return;
    }
    if (tabStepButton().contains(at)) {
        QTextDocument *document = mEditor->document();
        const int step = XeParagraphFormat::tabStep(document);
        const bool raise = at.x() > tabStepButton().center().x();
        // The right half raises, the left half lowers; the step never goes below TabStepChange, so
        // lowering 30 gives 30 again.
        XeParagraphFormat::setTabStep(document, raise ? step + TabStepChange : qMax(TabStepChange, step - TabStepChange));
        update();
        return;
    }
    if (hit(Marker::FirstLine)) {
        mDrag = Drag::FirstLine;
        // mGrab is the distance from the marker's left edge to the press, so the marker does not
        // jump to the cursor.
        mGrab = at.x() - p.firstLine;
    } else if (hit(Marker::Left)) {
        // The triangle (upper 7 pixels) moves the left indent alone, the box under it moves the
        // first line too.
        mDrag = at.y() < left.top() + 7 ? Drag::LeftOnly : Drag::LeftWithFirst;
        mGrab = at.x() - p.left;
        // The first line keeps this distance from the left marker while both move.
        mFollowDistance = p.left - p.firstLine;
    } else if (hit(Marker::Right)) {
        mDrag = Drag::Right;
        mGrab = at.x() - p.right;
    } else if (hit(Marker::DocumentWidth)) {
        mDrag = Drag::DocumentWidth;
        mGrab = at.x() - p.documentWidth;
        // The right marker follows the width marker at this distance.
        mFollowDistance = p.documentWidth - p.right;
    } else if (at.x() >= scaleStart() && at.x() >= origin()) {
        QTextCursor cursor = mEditor->textCursor();
        // The distance from the text's edge in twips; a right click removes a tab within
        // HalfMarker pixels of it.
        const int position = (at.x() - origin()) * XeTwips::PerPixel;
        if (event->button() == Qt::RightButton)
            XeParagraphFormat::removeTab(cursor, position, HalfMarker * XeTwips::PerPixel);
        else
            XeParagraphFormat::addTab(cursor, position, mNextTabKind);
        update();
        return;
    } else {
        return;
    }
    // mStart stays fixed through the drag for the limits and for the movement applyDrag writes;
    // the grab keeps moves and the release coming when the cursor leaves the ruler.
    mStart = p;
    mDragged = p;
    grabMouse();
}

int XeRuler::limited(int m) const
{
    const Positions &s = mStart;
    switch (mDrag) {
    // The first line only has to stay MinimumGap pixels left of the right marker; it may go left
    // of the text's edge, as a hanging line does.
    case Drag::FirstLine: return qMin(m, s.right - MinimumGap);
    // The left marker stays MinimumGap left of the right marker and never points left of the
    // text's edge.
    case Drag::LeftOnly: return qMax(qMin(m, s.right - MinimumGap), origin() - HalfMarker);
    case Drag::LeftWithFirst:
        if (s.firstLine <= s.left)
            return qMax(qMin(m, s.right - MinimumGap), origin() - HalfMarker);
        // With the first line right of the left marker, it is the first line (m - follow) that
        // must stay MinimumGap short of the right one: right 300, follow -40, m 290 gives min(330,
        // 280) - 40 = 240, the first line at 280.
        return qMax(qMin(m - mFollowDistance, s.right - MinimumGap) + mFollowDistance, origin() - HalfMarker);
    // The right marker stays MinimumGap right of whichever left marker lies further right and
    // never passes the document width.
    case Drag::Right: return qMin(qMax(m, qMax(s.firstLine, s.left) + MinimumGap), s.documentWidth - HalfMarker);
    // The width may grow without bound; going left, the right marker it drags stays MinimumGap
    // right of the left markers.
    case Drag::DocumentWidth: return qMax(m - mFollowDistance, qMax(s.firstLine, s.left) + MinimumGap) + mFollowDistance;
    case Drag::None: break;
    }
    return m;
}

void XeRuler::moveDragged(int m)
{
    // Each move starts again from mStart, so only the dragged markers differ from the text.
    mDragged = mStart;
    switch (mDrag) {
    case Drag::FirstLine: mDragged.firstLine = m; break;
    case Drag::LeftOnly: mDragged.left = m; break;
    case Drag::LeftWithFirst:
        mDragged.left = m;
        mDragged.firstLine = m - mFollowDistance;
        break;
    case Drag::Right: mDragged.right = m; break;
    case Drag::DocumentWidth:
        mDragged.documentWidth = m;
        mDragged.right = m - mFollowDistance;
        break;
    case Drag::None: break;
    }
    update();
}

void XeRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (mDrag == Drag::None)
        return;
    moveDragged(limited(int(event->position().x()) - mGrab));
}

void XeRuler::mouseReleaseEvent(QMouseEvent *event)
{
    if (mDrag == Drag::None)
        return;
    releaseMouse();
    // The release position is applied once more, as it may differ from the last move.
    moveDragged(limited(int(event->position().x()) - mGrab));
    // The editor may have gone during the drag.
    if (mEditor)
        applyDrag();
    mDrag = Drag::None;
    update();
}

void XeRuler::applyDrag()
{
    QTextCursor cursor = mEditor->textCursor();
    // A pixel movement turned into twips.
    auto moved = [](int from, int to) { return (to - from) * XeTwips::PerPixel; };
    const int first = indent(cursor, Attribute::FirstLineIndent);
    const int left = indent(cursor, Attribute::LeftIndent);
    cursor.beginEditBlock();
    switch (mDrag) {
    case Drag::FirstLine:
        // The first-line indent counts from the left indent, so only it changes.
        XeParagraphFormat::setValue(cursor, Attribute::FirstLineIndent, first + moved(mStart.firstLine, mDragged.firstLine));
        break;
    case Drag::LeftOnly: {
        // The first line stays where it was.
        const int d = moved(mStart.left, mDragged.left);
        // The left indent moves by d and the first-line indent by -d: moved 150 twips right, left
        // + first stays where it was.
        XeParagraphFormat::setValue(cursor, Attribute::FirstLineIndent, first - d);
        XeParagraphFormat::setValue(cursor, Attribute::LeftIndent, qMax(0, left + d));
        break;
    }
    case Drag::LeftWithFirst:
        // The first line counts from the left indent and moves with it; a mixed first-line indent,
        // drawn as 0, is made 0 so every paragraph ends where the marker showed it.
        XeParagraphFormat::setValue(cursor, Attribute::LeftIndent, qMax(0, left + moved(mStart.left, mDragged.left)));
        if (XeParagraphFormat::value(cursor, Attribute::FirstLineIndent) == XeParagraphFormat::MixedIndent)
            XeParagraphFormat::setValue(cursor, Attribute::FirstLineIndent, 0);
        break;
    case Drag::Right:
        // Moving the right marker right by d lowers the indent by d; it never goes below 0.
        XeParagraphFormat::setValue(cursor, Attribute::RightIndent,
                                    qMax(0, indent(cursor, Attribute::RightIndent) - moved(mStart.right, mDragged.right)));
        break;
    case Drag::DocumentWidth: {
        QTextDocument *document = mEditor->document();
        const int width = XeRichFormat::documentWidth(document) + moved(mStart.documentWidth, mDragged.documentWidth);
        XeRichFormat::setDocumentWidth(document, width);
        // The width belongs to the document, not to the paragraphs: the document is marked changed
        // and the signal lets the editor wrap again.
        document->setModified(true);
        emit documentWidthChanged(width);
        break;
    }
    case Drag::None: break;
    }
    cursor.endEditBlock();
}
