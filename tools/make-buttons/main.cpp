// Writes the suite's ready-made buttons into a folder: the library
// "btnlib.dat", the favourites an author starts with "btnfav.dat" (both
// button documents written by XeDocument) and the pictures they use, drawn
// here. The build runs it into the staged data folder ("Pulsanti").

#include "XeColor.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "classButtonSupply.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>

namespace {

// Pixel lengths are multiplied by this to give the button sizes stored in the document: a 44-pixel
// round face is stored as 660.
constexpr int kTwips = 15;

// The three pictures each button gets. writeButton pairs them with the Up, Down and Mousemove
// image fields.
enum class Face { Up, Down, Over };

using Glyph = std::function<void(QPainter &, const QRectF &)>;

// Everything needed to draw one button. The caption is never drawn into the pictures; it only goes
// into the stored button and changes the size. A design with an empty glyph gets just the body and
// outline.
struct Design
{
    QString name;       // file stem
    QString caption;    // "" for a button that shows only its picture
    QColor colour;
    bool round = false;
    Glyph glyph;
};

// A right-pointing arrow in unit coordinates around (0, 0). The points are scaled to r first, then
// rotated by degrees, then moved to r's centre, because QTransform applies its last-added step
// first. With y growing downwards, 90 points the arrow down and -90 up.
QPolygonF arrow(const QRectF &r, int degrees)
{
    QPolygonF shape{{-0.35, -0.28}, {0.05, -0.28}, {0.05, -0.45}, {0.45, 0.0},
                    {0.05, 0.45},   {0.05, 0.28},  {-0.35, 0.28}};
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.rotate(degrees);
    t.scale(r.width(), r.height());
    return t.map(shape);
}

// Captures degrees by value, so each design keeps its own angle after this returns.
Glyph arrowGlyph(int degrees)
{
    return [degrees](QPainter &p, const QRectF &r) { p.drawPolygon(arrow(r, degrees)); };
}

// A house as one filled polygon. The roof peak is at the top middle, the eaves at half height
// reach out to 0.05 and 0.95 of the width, and the walls run from 0.2 to 0.8.
void homeGlyph(QPainter &p, const QRectF &r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    p.drawPolygon(QPolygonF{{x + w * 0.5, y + h * 0.08}, {x + w * 0.95, y + h * 0.5}, {x + w * 0.8, y + h * 0.5},
                            {x + w * 0.8, y + h * 0.92}, {x + w * 0.2, y + h * 0.92}, {x + w * 0.2, y + h * 0.5},
                            {x + w * 0.05, y + h * 0.5}});
}

void playGlyph(QPainter &p, const QRectF &r)
{
    p.drawPolygon(QPolygonF{{r.left() + r.width() * 0.25, r.top() + r.height() * 0.15},
                            {r.left() + r.width() * 0.85, r.center().y()},
                            {r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.15}});
}

// A square inset by a fifth on each side, covering the middle 60 percent of the box.
void stopGlyph(QPainter &p, const QRectF &r)
{
    p.drawRect(r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2));
}

// The speaker body is filled with the current brush. The two sound waves are arcs drawn with a
// thicker rounded pen and no brush, between save and restore so the caller's pen and brush come
// back.
void speakerGlyph(QPainter &p, const QRectF &r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    p.drawPolygon(QPolygonF{{x + w * 0.1, y + h * 0.35}, {x + w * 0.3, y + h * 0.35}, {x + w * 0.55, y + h * 0.12},
                            {x + w * 0.55, y + h * 0.88}, {x + w * 0.3, y + h * 0.65}, {x + w * 0.1, y + h * 0.65}});
    QPen pen = p.pen();
    pen.setWidthF(w * 0.07);
    pen.setCapStyle(Qt::RoundCap);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Each arc starts at -60 degrees and spans 120,
    // the right-hand part of its ellipse.
    p.drawArc(QRectF(x + w * 0.45, y + h * 0.3, w * 0.3, h * 0.4), -60 * 16, 120 * 16);
    p.drawArc(QRectF(x + w * 0.4, y + h * 0.15, w * 0.5, h * 0.7), -60 * 16, 120 * 16);
    p.restore();
}

void checkGlyph(QPainter &p, const QRectF &r)
{
    // The tick is stroked, not filled, so the pen takes the brush colour set by face. The brush is
    // cleared so the polyline's inside is not filled.
    QPen pen(p.brush().color(), r.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{r.left() + r.width() * 0.15, r.center().y()},
                             {r.left() + r.width() * 0.42, r.bottom() - r.height() * 0.18},
                             {r.right() - r.width() * 0.12, r.top() + r.height() * 0.2}});
    p.restore();
}

void crossGlyph(QPainter &p, const QRectF &r)
{
    // Two strokes across the box inset by 22 percent. Lines ignore the brush, so only the pen is
    // set.
    QPen pen(p.brush().color(), r.width() * 0.16, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.setPen(pen);
    const QRectF in = r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
    p.restore();
}

void infoGlyph(QPainter &p, const QRectF &r)
{
    const double w = r.width();
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.2), w * 0.09, w * 0.09);
    p.drawRoundedRect(QRectF(r.center().x() - w * 0.08, r.top() + r.height() * 0.38, w * 0.16, r.height() * 0.5),
                      w * 0.04, w * 0.04);
}

// One face of a button: a gradient body, lighter when the mouse is over it,
// darker and shifted down when pressed.
QImage face(const Design &d, const QSize &size, Face state)
{
    // Premultiplied ARGB filled transparent, so the corners outside the rounded or round body stay
    // see-through in the saved PNG.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hover face is lighter(120) and the pressed face darker(125) than the design colour,
    // which the rest of the drawing builds on.
    const QColor base = state == Face::Over ? d.colour.lighter(120) : state == Face::Down ? d.colour.darker(125)
                                                                                         : d.colour;
    // The 1.5-pixel inset keeps the 1.5-wide outline, drawn centred on the path's edge, inside the
    // image.
    const QRectF body = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath path;
    if (d.round)
        path.addEllipse(body);
    else
        path.addRoundedRect(body, body.height() * 0.3, body.height() * 0.3);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    // A pressed face reverses the gradient, dark at the top and light at the bottom, so it looks
    // sunk instead of raised.
    g.setColorAt(0, state == Face::Down ? base.darker(115) : base.lighter(140));
    g.setColorAt(0.5, base);
    g.setColorAt(1, state == Face::Down ? base.lighter(110) : base.darker(130));
    p.fillPath(path, g);
    p.setPen(QPen(base.darker(170), 1.5));
    p.drawPath(path);
    if (d.glyph) {
        // The glyph box is 62 percent of the body's shorter side and centred, moved one pixel
        // right and down on the pressed face. For a 44-pixel round button the body is 41 wide, so
        // the box side is about 25.4.
        const double side = qMin(body.width(), body.height()) * 0.62;
        QRectF box(0, 0, side, side);
        box.moveCenter(body.center() + (state == Face::Down ? QPointF(1, 1) : QPointF()));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Qt::white));
        d.glyph(p, box);
    }
    return image;
}

qint32 stored(const QColor &c) { return XeColor::toStored(c); }

bool writeButton(const QString &folder, const Design &d, XeButton &button, QString *error)
{
    // The round check comes first, so a round design is 44x44 even if it has a caption. Otherwise,
    // buttons without a caption are 64x40 and captioned ones 110x34.
    const QSize size = d.round ? QSize(44, 44) : d.caption.isEmpty() ? QSize(64, 40) : QSize(110, 34);
    // Each entry pairs a face with its file-name suffix and the XeButton field that receives that
    // file's path, so one loop writes all three pictures.
    const struct { Face state; const char *suffix; QString XeButton::*member; } faces[] = {
        {Face::Up, "", &XeButton::UpImage},
        {Face::Down, "_premuto", &XeButton::DownImage},
        {Face::Over, "_sopra", &XeButton::MousemoveImage},
    };
    for (const auto &f : faces) {
        const QString path = folder + QLatin1Char('/') + d.name + QLatin1String(f.suffix) + QStringLiteral(".png");
        // Stops at the first picture that cannot be saved. Pictures written before it stay on
        // disk.
        if (!face(d, size, f.state).save(path, "PNG")) {
            *error = QStringLiteral("Impossibile scrivere %1").arg(path);
            return false;
        }
        // The stored path is built from folder, which main has already made absolute.
        button.*(f.member) = path;
    }
    button.Caption = d.caption;
    button.Width = size.width() * kTwips;
    button.Height = size.height() * kTwips;
    button.Shape = 3;   // picture only: the face is the whole button
    button.FontName = QStringLiteral("DejaVu Sans");
    button.FontSize = 10;
    button.FontBold = true;
    button.FontColor = stored(Qt::white);
    button.BackColor = stored(d.colour);
    return true;
}

// Stores the buttons in a one-node document whose only window is a background window holding them.
// Saving happens only after every button was added, so one refused button means no file is
// written.
bool writeList(const QString &path, const QList<XeButton> &buttons, QString *error)
{
    XeDocument doc;
    doc.SetFileName(path);
    XeNode *node = doc.AddNode();
    XeWindow *window = node->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Background, &doc));
    for (const XeButton &button : buttons)
        if (!window->AddButton(button, error))
            return false;
    if (!doc.Save()) {
        *error = doc.LastError();
        return false;
    }
    return true;
}

// Writes every picture first, then the library of all designs, then the favourites. The first
// failure returns false at once.
bool build(const QString &folder, QString *error)
{
    const QColor green(0x2e, 0x8b, 0x57), blue(0x1f, 0x5f, 0xa8), red(0xc0, 0x39, 0x2b), orange(0xe6, 0x7e, 0x22),
        violet(0x6c, 0x3f, 0x9e), grey(0x5d, 0x6d, 0x7e);
    const QList<Design> designs = {
        {QStringLiteral("avanti"), {}, green, false, arrowGlyph(0)},
        {QStringLiteral("indietro"), {}, green, false, arrowGlyph(180)},
        {QStringLiteral("su"), {}, blue, false, arrowGlyph(-90)},
        {QStringLiteral("giu"), {}, blue, false, arrowGlyph(90)},
        {QStringLiteral("inizio"), {}, orange, true, homeGlyph},
        {QStringLiteral("ascolta"), {}, violet, true, speakerGlyph},
        {QStringLiteral("riproduci"), {}, green, true, playGlyph},
        {QStringLiteral("ferma"), {}, red, true, stopGlyph},
        {QStringLiteral("conferma"), {}, green, true, checkGlyph},
        {QStringLiteral("chiudi"), {}, red, true, crossGlyph},
        {QStringLiteral("informazioni"), {}, blue, true, infoGlyph},
        {QStringLiteral("pulsante_avanti"), QStringLiteral("Avanti"), blue, false, {}},
        {QStringLiteral("pulsante_indietro"), QStringLiteral("Indietro"), blue, false, {}},
        {QStringLiteral("pulsante_indice"), QStringLiteral("Indice"), grey, false, {}},
        {QStringLiteral("pulsante_esci"), QStringLiteral("Esci"), red, false, {}},
    };
    // The library keeps the order of designs, which the favourites below pick from by index.
    QList<XeButton> library;
    for (const Design &d : designs) {
        XeButton button;
        if (!writeButton(folder, d, button, error))
            return false;
        library.append(button);
    }
    // The favourites an author starts with: forward, back and home.
    const QList<XeButton> favourites = {library.at(0), library.at(1), library.at(4)};
    // The && skips the favourites when the library cannot be written.
    return writeList(folder + QLatin1Char('/') + classButtonSupply::LibraryName(), library, error)
        && writeList(folder + QLatin1Char('/') + classButtonSupply::FavouritesName(), favourites, error);
}

} // namespace

// Takes exactly one argument, the output folder. It exits with 64 on wrong usage, 1 when the
// folder cannot be made or any file cannot be written, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Pictures need the GUI library, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "uso: arvendo-make-buttons CARTELLA\n";
        return 64;
    }
    // Made absolute so that the picture paths stored in the buttons are absolute too.
    const QString folder = QDir(args.first()).absolutePath();
    QString error;
    if (!QDir().mkpath(folder) || !build(folder, &error)) {
        err << "Pulsanti non scritti: " << error << '\n';
        return 1;
    }
    return 0;
}
