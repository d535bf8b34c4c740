// Writes the sample document "Benvenuto" - a short tour of the suite - into
// a folder: the ".dmt" through XeDocument, its texts through the rich-text
// writer and its pictures drawn here, so that everything it names lies
// beside it. Run once; the result is committed under data/share/Esempi.

#include "links/LinkAction.h"
#include "XeColor.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWaveFile.h"
#include "XeWindow.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeTextObject.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <cmath>

namespace {

// Pixel lengths times this give the model's lengths. The 640x480 page becomes 9600x7200, the size
// given to every background window below.
constexpr int kTwips = 15;
constexpr int kPageWidth = 640;   // pixels
constexpr int kPageHeight = 480;

// Colours in the form the model stores them.
qint32 rgb(int r, int g, int b) { return XeColor::toStored(QColor(r, g, b)); }

// Holds the output folder, the document being built and the reason of the last failure. Each
// helper writes under folder and returns false on failure, which lets build chain them with || and
// report a single message.
struct Sample
{
    QString folder;
    XeDocument document;
    QString error;

    // Every path handed to the model is absolute, built here from folder and a "/"-separated
    // relative path.
    QString file(const QString &relative) const { return folder + QLatin1Char('/') + relative; }

    bool picture(const QString &relative, const QImage &image)
    {
        // The subfolder is made first. The result of mkpath is not checked, so a folder that could
        // not be made shows up as a failed save.
        QDir().mkpath(QFileInfo(file(relative)).path());
        if (image.save(file(relative), "PNG"))
            return true;
        error = QStringLiteral("Impossibile scrivere %1").arg(relative);
        return false;
    }

    // A heading and paragraphs; every [[word]] of a paragraph becomes a hot
    // word with the next link id (1, 2, ...), which only ".atx" keeps.
    bool text(const QString &relative, const QString &heading, const QStringList &paragraphs)
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat plain;
        plain.setFontFamilies({QStringLiteral("DejaVu Sans")});
        plain.setFontPointSize(11);
        QTextCharFormat title = plain;
        title.setFontPointSize(16);
        title.setFontWeight(QFont::Bold);
        title.setForeground(QColor(0x1f, 0x4e, 0x79));
        cursor.insertText(heading, title);
        int linkId = 0;
        for (const QString &paragraph : paragraphs) {
            cursor.insertBlock(QTextBlockFormat(), plain);
            // Splitting on "[[" leaves the text before the first hot word in parts[0]. Each later
            // part holds a word, "]]" and plain text up to the next "[[". For example, "a [[X]] b"
            // gives "a " and "X]] b".
            const QStringList parts = paragraph.split(QStringLiteral("[["));
            cursor.insertText(parts.first(), plain);
            for (int i = 1; i < parts.size(); ++i) {
                // section(..., 0, 0) takes what comes before the first "]]", and section(..., 1)
                // everything after it. A part without "]]" becomes a hot word to its end, with an
                // empty rest.
                const QString word = parts.at(i).section(QStringLiteral("]]"), 0, 0);
                const QString rest = parts.at(i).section(QStringLiteral("]]"), 1);
                QTextCharFormat hot = plain;
                hot.setFontUnderline(true);
                hot.setForeground(QColor(0x00, 0x55, 0xaa));
                const int start = cursor.position();
                cursor.insertText(word, hot);
                // The inserted word is selected again before the cursor goes to setHotWord.
                // Afterwards the selection is cleared so that the following insertText adds the
                // rest after the word instead of replacing it.
                cursor.setPosition(start, QTextCursor::MoveAnchor);
                cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
                // linkId restarts at 0 for each file and keeps counting across paragraphs, so the
                // first hot word of a file gets 1. The AddLink ids in build depend on this
                // numbering.
                XeHotWords::setHotWord(cursor, ++linkId);
                cursor.clearSelection();
                cursor.insertText(rest, plain);
            }
        }
        QDir().mkpath(QFileInfo(file(relative)).path());
        return XeRichTextFile::save(&doc, file(relative), XeRichTextFile::formatForSave(relative), &error);
    }

    // A wave file of 16-bit samples at Tone::Rate.
    bool sound(const QString &relative, const QByteArray &samples)
    {
        QDir().mkpath(QFileInfo(file(relative)).path());
        XeWaveFile wave;
        // chime makes its samples at 22050 per second, so the rate here must be the same.
        wave.SampleRate = 22050;
        return wave.Write(file(relative), samples, &error);
    }

    // Every button shares size, font and colours; only caption, position and links differ. 1800 x
    // 600 is 120 x 40 pixels, the size buttonPicture draws. pictured adds the two button pictures
    // that build writes before any node.
    XeButton button(const QString &caption, int left, int top, XeLink link, bool pictured = false) const
    {
        XeButton b;
        b.Caption = caption;
        b.Left = left;
        b.top = top;
        b.Width = 1800;
        b.Height = 600;
        b.FontName = QStringLiteral("DejaVu Sans");
        b.FontSize = 10;
        b.FontBold = true;
        b.FontColor = rgb(255, 255, 255);
        b.BackColor = rgb(0x1f, 0x4e, 0x79);
        b.Shape = 1;
        if (pictured) {
            b.UpImage = file(QStringLiteral("immagini/pulsante.png"));
            b.DownImage = file(QStringLiteral("immagini/pulsante-premuto.png"));
        }
        // The link is added last, so a caller can append more links to the returned button, as the
        // pause button does.
        b.Links.Add(link);
        return b;
    }

    // A slide over the background picture, with a title of its own.
    bool slide(const QString &relative)
    {
        XeSlideDoc slide;
        XeBackgroundObject *back = slide.Background();
        back->FileName = file(QStringLiteral("immagini/sfondo.png"));
        // Stretched over the full page, 9600 x 7200, the same size the background windows get.
        back->AutoSize = XeBackgroundObject::Stretched;
        back->Width = kPageWidth * kTwips;
        back->Height = kPageHeight * kTwips;
        auto title = std::make_unique<XeTextObject>();
        title->Text = QStringLiteral("Una diapositiva di Vedrova");
        title->FontName = QStringLiteral("DejaVu Sans");
        title->FontSize = 16;
        title->FontBold = true;
        title->ForeColor = QColor(0x1f, 0x4e, 0x79);
        // The title box is given in model units: 6300, 5100 is 420, 340 pixels, and 3000 x 500 is
        // 200 x 33 and a third.
        title->Left = 6300;
        title->Top = 5100;
        title->Width = 3000;
        title->Height = 500;
        slide.AddObject(std::move(title));
        QDir().mkpath(QFileInfo(file(relative)).path());
        slide.SetFileName(file(relative));
        // The file name is set after its folder exists. On failure the slide's own error text
        // becomes the sample's error.
        if (slide.Save())
            return true;
        error = slide.ErrorText();
        return false;
    }

    // Nodes are numbered in the order they are added, and build's jump links count on it: the
    // welcome is 1, the programs 2 to 6 and the goodbye 7.
    XeNode *node(const QString &description)
    {
        XeNode *n = document.AddNode();
        n->Description = description;
        return n;
    }

    // Covers the whole page. The default picture is the shared sfondo.png, while one program node
    // passes a slide file instead.
    XeWindow *background(XeNode *node, const QString &relative = QStringLiteral("immagini/sfondo.png"))
    {
        auto window = std::make_unique<XeWindow>(XeWindow::Background, &document);
        window->FileName = file(relative);
        window->Width = kPageWidth * kTwips;
        window->Height = kPageHeight * kTwips;
        return node->AddWindow(true, std::move(window));
    }

    // Position and size are in model units. Scroll bars, border and back colour are the same for
    // every text window.
    XeWindow *textWindow(XeNode *node, const QString &relative, int left, int top, int width, int height)
    {
        auto window = std::make_unique<XeWindow>(XeWindow::Text, &document);
        window->FileName = file(relative);
        window->Left = left;
        window->top = top;
        window->Width = width;
        window->Height = height;
        window->ScrollBars = 2;
        window->BackColor = rgb(0xfb, 0xfb, 0xf7);
        window->FxBorder.Style = 1;
        return node->AddWindow(true, std::move(window));
    }

    // Indietro / Inizio / Avanti along the bottom of a tour node.
    bool navigation(XeWindow *background, int next)
    {
        const int top = 6300;
        return background->AddButton(button(QStringLiteral("Indietro"), 600, top, XeLink(ActJumpToNode, QStringLiteral("-1"))), &error)
            && background->AddButton(button(QStringLiteral("Inizio"), 3900, top, XeLink(ActJumpToNode, QStringLiteral("1"))), &error)
            && background->AddButton(button(QStringLiteral("Avanti"), 7200, top, XeLink(ActJumpToNode, QString::number(next))), &error);
    }
};

QImage backgroundPicture()
{
    // Format_RGB32 has no alpha, and the gradient fills every pixel. Two dark bands are drawn over
    // it: 64 pixels at the top and 12 at the bottom.
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, kPageHeight);
    sky.setColorAt(0, QColor(0xe8, 0xf1, 0xfa));
    sky.setColorAt(1, QColor(0xc6, 0xda, 0xee));
    p.fillRect(image.rect(), sky);
    p.fillRect(QRect(0, 0, kPageWidth, 64), QColor(0x1f, 0x4e, 0x79));
    p.fillRect(QRect(0, kPageHeight - 12, kPageWidth, 12), QColor(0x1f, 0x4e, 0x79));
    return image;
}

// Five nodes woven together: the suite's five programs.
QImage logoPicture()
{
    // Transparent ARGB, so only the lines and circles show where the logo sits. The ten lines
    // joining every pair of the five points are drawn first, so the circles cover their ends.
    QImage image(160, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF points[] = {{30, 30}, {80, 18}, {130, 30}, {55, 95}, {105, 95}};
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 4));
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            p.drawLine(points[i], points[j]);
    const QColor colours[] = {QColor(0xe0, 0x6c, 0x2b), QColor(0x3a, 0x9b, 0x4b), QColor(0x2b, 0x7b, 0xd0),
                              QColor(0xc8, 0x3a, 0x6e), QColor(0xe3, 0xb5, 0x1e)};
    p.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(points[i], 14, 14);
    }
    return image;
}

// pressed reverses the gradient to a darker top, giving the DownImage of pictured buttons. The 120
// x 40 size matches the buttons' 1800 x 600 model size.
QImage buttonPicture(bool pressed)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 40);
    face.setColorAt(0, pressed ? QColor(0x16, 0x3a, 0x5c) : QColor(0x3b, 0x78, 0xb0));
    face.setColorAt(1, pressed ? QColor(0x2a, 0x5f, 0x90) : QColor(0x1f, 0x4e, 0x79));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x10, 0x2a, 0x44), 2));
    p.drawRoundedRect(QRectF(1, 1, 118, 38), 10, 10);
    return image;
}

// Struck notes: each a frequency with its start and length in seconds,
// partials at two and three times the frequency, dying away.
struct Note
{
    double frequency, start, length;
};

// Mixes the notes into signed 16-bit little-endian mono samples at 22050 per second. seconds sets
// the total length, so a note lasting past it is cut off. For example, 1.3 seconds gives 28665
// samples, 57330 bytes.
QByteArray chime(const QList<Note> &notes, double seconds)
{
    constexpr int rate = 22050;
    const int count = int(seconds * rate);
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double value = 0;
        for (const Note &n : notes) {
            const double local = t - n.start;
            // A note adds nothing before its start or after its length.
            if (local < 0 || local > n.length)
                continue;
            // The exponential falls to e^-4, about 2 percent, at the note's end. The min term
            // ramps each note up linearly from zero over its first 1/200 second.
            const double envelope = std::exp(-4.0 * local / n.length) * std::min(1.0, local * 200);
            const double phase = 2 * M_PI * n.frequency * local;
            value += envelope * (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase));
        }
        // Each note's sum of sines stays within 1.55, so one note stays below 1.55 x 9000 = 13950.
        // Only several loud notes at once can reach the clamp at 32767.
        const auto sample = qint16(std::clamp(value * 9000.0, -32767.0, 32767.0));
        // Low byte first, as wave files store their samples little-endian.
        samples[2 * i] = char(sample & 0xff);
        samples[2 * i + 1] = char((sample >> 8) & 0xff);
    }
    return samples;
}

// One program's node. name is also the heading of its text, and text holds the paragraphs written
// into file.
struct Stop
{
    QString name;        // the program
    QString file;        // its text, under testi/
    QString description; // the node's description
    QStringList text;
};

// Order matters: pictures and sounds are written before any node names them, each node's text
// before its text window, and the document's Save last. The first failing step stops the build.
bool build(Sample &s)
{
    XeDocument &doc = s.document;
    doc.SetFileName(s.file(QStringLiteral("Benvenuto.dmt")));
    doc.Prefs.Width = kPageWidth;
    doc.Prefs.Height = kPageHeight;
    doc.Prefs.BackColor = rgb(0xe8, 0xf1, 0xfa);
    doc.Prefs.Title = QStringLiteral("Benvenuto in Arvendo");
    doc.Prefs.Author = QStringLiteral("Arvendo");
    doc.Prefs.Comment = QStringLiteral("Un breve giro della suite Arvendo in 7 nodi: il benvenuto, un nodo per "
                                       "ognuno dei cinque programmi e il saluto finale.");
    doc.Prefs.Language = 0;
    // The end screen stays three seconds.
    doc.Prefs.EndDuration = 3;
    // One variable, the same "Nome|" that the welcome field stores into and the goodbye field
    // shows.
    doc.Variables = {QStringLiteral("Nome|")};

    // Every picture and sound the nodes name is written before them, and || stops at the first
    // failure.
    if (!s.picture(QStringLiteral("immagini/sfondo.png"), backgroundPicture())
        || !s.picture(QStringLiteral("immagini/logo.png"), logoPicture())
        || !s.picture(QStringLiteral("immagini/pulsante.png"), buttonPicture(false))
        || !s.picture(QStringLiteral("immagini/pulsante-premuto.png"), buttonPicture(true))
        || !s.sound(QStringLiteral("suoni/benvenuto.wav"), chime({{659.3, 0, 0.5}, {880.0, 0.25, 1.0}}, 1.3))
        || !s.sound(QStringLiteral("suoni/campanella.wav"),
                    chime({{523.3, 0, 2.5}, {659.3, 0.6, 2.5}, {784.0, 1.2, 2.5}, {1046.5, 1.8, 2.7}}, 4.5)))
        return false;

    // The order of stops sets their node numbers: the first is node 2 and the last node 6.
    const QList<Stop> stops = {
        {QStringLiteral("Nodeweave"), QStringLiteral("testi/nodeweave.rtf"),
         QStringLiteral("Nodeweave: documenti ipermediali fatti di nodi, finestre e collegamenti"),
         {QStringLiteral("Con Nodeweave si costruiscono documenti ipermediali. Ogni documento è fatto di nodi; "
                         "ogni nodo è una pagina che contiene finestre: uno sfondo, immagini, testi, video, "
                         "schede di database, pagine Internet."),
          QStringLiteral("Pulsanti, parole calde dei testi e zone delle immagini portano collegamenti: saltare a "
                         "un altro nodo, mostrare una finestra, riprodurre un suono, porre una domanda."),
          QStringLiteral("Premi F4 per provare il documento in modalità Lettore, come lo vedrà chi lo legge.")}},
        {QStringLiteral("Vedrova"), QStringLiteral("testi/vedrova.rtf"),
         QStringLiteral("Vedrova: diapositive e presentazioni"),
         {QStringLiteral("Vedrova disegna le diapositive che fanno da sfondo ai nodi e le presentazioni da "
                         "proiettare: testi, immagini, forme, pulsanti ed effetti di transizione."),
          QStringLiteral("Dal menu Modifica di Nodeweave, \"Richiama Arvendo Vedrova\" apre lo sfondo del nodo "
                         "corrente; salvando, il nodo si aggiorna da solo.")}},
        {QStringLiteral("Gridcraft"), QStringLiteral("testi/gridcraft.rtf"),
         QStringLiteral("Gridcraft: schede di database"),
         {QStringLiteral("Gridcraft prepara le schede con cui consultare e compilare un database: campi, "
                         "elenchi, immagini e pulsanti per scorrere i record."),
          QStringLiteral("Una scheda si inserisce in un nodo come finestra Database.")}},
        {QStringLiteral("Scribewell"), QStringLiteral("testi/scribewell.rtf"),
         QStringLiteral("Scribewell: testi formattati"),
         {QStringLiteral("Scribewell scrive i testi delle finestre Testo: caratteri, paragrafi, bordi, immagini, "
                         "parole calde che portano un collegamento e ancore a cui saltare."),
          QStringLiteral("\"Richiama Arvendo Scribewell\" apre il testo selezionato nel nodo; salvando, la "
                         "finestra si aggiorna da sola.")}},
        {QStringLiteral("Packsmith"), QStringLiteral("testi/packsmith.rtf"),
         QStringLiteral("Packsmith: esportazione e distribuzione"),
         {QStringLiteral("Packsmith raccoglie un documento con tutti i file che usa e lo prepara per la "
                         "distribuzione: archivi compressi, documenti compatti, pagine per Internet."),
          QStringLiteral("Prima di esportare, controlla che ogni file indicato dal documento sia presente.")}},
    };

    // Node 1: the welcome, with a hot word for every program.
    QStringList names;
    // Each program name is wrapped in [[ ]] so that text makes it a hot word. In this order the
    // five names get link ids 1 to 5, and the other paragraphs add none.
    for (const Stop &stop : stops)
        names << QStringLiteral("[[%1]]").arg(stop.name);
    if (!s.text(QStringLiteral("testi/benvenuto.atx"), QStringLiteral("Benvenuto in Arvendo"),
                {QStringLiteral("Questo documento è un breve giro della suite. Arvendo riunisce cinque programmi: "
                                "%1 per i documenti ipermediali, %2 per le diapositive, %3 per le schede di "
                                "database, %4 per i testi formattati e %5 per l'esportazione.")
                     .arg(names[0], names[1], names[2], names[3], names[4]),
                 QStringLiteral("Fai clic sul nome di un programma per saperne di più, oppure premi \"Inizia il "
                                "giro\"."),
                 QStringLiteral("Scrivi il tuo nome nel campo qui sotto: lo ritroverai alla fine.")}))
        return false;
    XeNode *welcome = s.node(QStringLiteral("Benvenuto: presentazione della suite Arvendo"));
    welcome->SndFile = s.file(QStringLiteral("suoni/benvenuto.wav"));
    XeWindow *back = s.background(welcome);
    // Whatever is typed here is stored through the link into "Nome|", which the goodbye node shows
    // again.
    XeTextField name;
    name.Left = 600;
    name.top = 5400;
    name.Width = 3600;
    name.Text = QString();
    name.FontName = QStringLiteral("DejaVu Sans");
    name.MaxLength = 40;
    name.HasLink = true;
    name.Link = XeLink(ActTxfVarStore, QStringLiteral("Nome|"));
    // 2400 x 1800 is 160 x 120 pixels, the logo picture's own size. The box starts at x 7050,
    // right of the text window.
    XeImageField logo;
    logo.Left = 7050;
    logo.top = 1500;
    logo.Width = 2400;
    logo.Height = 1800;
    logo.FileName = s.file(QStringLiteral("immagini/logo.png"));
    logo.Transparent = true;
    // The || chain stops at the first field or button refused. The three buttons sit on the row at
    // 6300, at x 600, 4800 and 7200.
    if (!back->AddTextField(name, &s.error) || !back->AddImageField(logo, &s.error)
        || !back->AddButton(s.button(QStringLiteral("Inizia il giro"), 4800, 6300, XeLink(ActJumpToNode, QStringLiteral("2")), true), &s.error)
        || !back->AddButton(s.button(QStringLiteral("Esci"), 7200, 6300, XeLink(ActQuitProgram, QString())), &s.error)
        // A second click stops the sound.
        || !back->AddButton(s.button(QStringLiteral("Ascolta"), 600, 6300,
                                     XeLink(ActPlaySound, QStringLiteral("0|suoni/campanella.wav|0"))), &s.error))
        return false;
    // 600 + 6150 ends at 6750, left of the logo at 7050, and 1200 + 3900 ends at 5100, above the
    // name field at 5400.
    XeWindow *welcomeText = s.textWindow(welcome, QStringLiteral("testi/benvenuto.atx"), 600, 1200, 6150, 3900);
    // Link i + 1 of the text jumps to node i + 2. Hot word 1, the first program's name, therefore
    // leads to node 2, matching the ids text gave the names.
    for (int i = 0; i < stops.size(); ++i)
        if (!welcomeText->AddLink(XeLink(ActJumpToNode, QString::number(i + 2), qint16(i + 1)), false, &s.error))
            return false;

    // Nodes 2 to 6: one program each.
    for (int i = 0; i < stops.size(); ++i) {
        const Stop &stop = stops.at(i);
        if (!s.text(stop.file, stop.name, stop.text))
            return false;
        XeNode *node = s.node(stop.description);
        // Vedrova's node stands on one of its slides.
        const QString back = stop.name == QLatin1String("Vedrova") ? QStringLiteral("diapositive/vedrova.ply")
                                                                   : QStringLiteral("immagini/sfondo.png");
        // Only a ".ply" background has to be written here; the shared picture already exists.
        if (back.endsWith(QLatin1String(".ply")) && !s.slide(back))
            return false;
        // next is i + 3, the node after this one (node i + 2). For the last program that is 7, the
        // goodbye.
        if (!s.navigation(s.background(node, back), i + 3))
            return false;
        // The window ends at 1200 + 4650 = 5850, above the button row at 6300.
        s.textWindow(node, stop.file, 600, 1200, 6150, 4650);
        auto picture = std::make_unique<XeWindow>(XeWindow::Image, &doc);
        picture->FileName = s.file(QStringLiteral("immagini/logo.png"));
        picture->Left = 7050;
        picture->top = 1500;
        picture->Width = 2400;
        picture->Height = 1800;
        picture->ImageMode = 1;
        picture->TranspBackg = true;
        // The logo picture becomes its own image window, the same 2400 x 1800 box as the welcome's
        // logo field, so the spot below can be sized to match.
        XeWindow *image = node->AddWindow(true, std::move(picture));
        // A hot spot over the whole picture leads back to the welcome.
        XeButton spot;
        spot.Width = 2400;
        spot.Height = 1800;
        spot.Shape = 3;
        spot.Transparent = true;
        spot.Links.Add(XeLink(ActJumpToNode, QStringLiteral("1")));
        if (!image->AddButton(spot, &s.error))
            return false;
    }

    // Node 7: goodbye, with the name typed at the start and the part seen.
    if (!s.text(QStringLiteral("testi/arrivederci.rtf"), QStringLiteral("Arrivederci"),
                {QStringLiteral("Il giro è finito. Per cominciare un documento tuo scegli \"Nuovo\" dal menu "
                                "File; per rivedere questo giro premi \"Ricomincia\"."),
                 QStringLiteral("La guida in linea (F1) spiega ogni comando nei dettagli.")}))
        return false;
    XeNode *end = s.node(QStringLiteral("Arrivederci: fine del giro"));
    XeWindow *endBack = s.background(end);
    XeTextField greeting;
    greeting.Left = 600;
    greeting.top = 4500;
    greeting.Width = 3600;
    greeting.FontName = QStringLiteral("DejaVu Sans");
    greeting.Locked = true;
    greeting.HasLink = true;
    greeting.Link = XeLink(ActTxfVarDisplay, QStringLiteral("Nome|0"));
    // seen and spoken start as copies of greeting. They keep its font, Locked and HasLink and
    // change only position, size, alignment, text and link.
    XeTextField seen = greeting;
    seen.Left = 4500;
    seen.Width = 1500;
    seen.Alignment = 1;
    seen.Link = XeLink(ActTxtPercent, QStringLiteral("0"));
    // The node's speech field, read aloud by "Leggi".
    XeTextField spoken = greeting;
    spoken.top = 5100;
    spoken.Width = 6000;
    spoken.Height = 900;
    spoken.MultiLine = true;
    spoken.Text = QStringLiteral("Grazie per aver seguito il giro di Arvendo! Premi \"Ricomincia\" per rivederlo, "
                                 "oppure \"Esci\" per chiudere il programma.");
    spoken.Link = XeLink(ActTxfSpeak, QString());
    // A five-second pause with the digital countdown, then back to the start.
    XeButton pause = s.button(QStringLiteral("Tra 5 secondi"), 2700, 6300, XeLink(ActDelay, QStringLiteral("0|5|1|2")));
    pause.Links.Add(XeLink(ActJumpToNode, QStringLiteral("1")));
    // The four buttons sit at 600, 2700, 4800 and 7200, so no two 1800-wide buttons overlap. The
    // || chain stops at the first one refused.
    if (!endBack->AddTextField(greeting, &s.error) || !endBack->AddTextField(seen, &s.error)
        || !endBack->AddTextField(spoken, &s.error)
        || !endBack->AddButton(s.button(QStringLiteral("Leggi"), 600, 6300, XeLink(ActSpeak, QStringLiteral("0||5|5"))), &s.error)
        || !endBack->AddButton(pause, &s.error)
        || !endBack->AddButton(s.button(QStringLiteral("Ricomincia"), 4800, 6300, XeLink(ActJumpToNode, QStringLiteral("1")), true), &s.error)
        || !endBack->AddButton(s.button(QStringLiteral("Esci"), 7200, 6300, XeLink(ActQuitProgram, QString())), &s.error))
        return false;
    // 8400 wide from 600 reaches 9000, inside the 9600-wide page. 3000 high from 1200 ends at
    // 4200, above the greeting at 4500.
    s.textWindow(end, QStringLiteral("testi/arrivederci.rtf"), 600, 1200, 8400, 3000);

    // The document is saved last, after every file it names has been written.
    if (!doc.Save()) {
        s.error = doc.LastError();
        return false;
    }
    return true;
}

} // namespace

// The ready-made models of "Apri modello...": each a one-folder document
// with its preview picture and description, listed in "Models.ini".
struct Model
{
    QString folder;       // below Modelli, "/"-separated
    QString description;
    QColor colour;
    // The number of pages. Every page but the last gets an "Avanti" button to the next one.
    int nodes;
};

// Writes one model into root/folder: a background picture, its preview picture and text, and a
// document of nodes pages, all on that background.
bool writeModel(const QString &root, const Model &model, QString *error)
{
    const QString folder = root + QLatin1Char('/') + model.folder;
    QDir().mkpath(folder);
    QImage back(kPageWidth, kPageHeight, QImage::Format_RGB32);
    {
        QPainter p(&back);
        QLinearGradient g(0, 0, 0, kPageHeight);
        g.setColorAt(0, model.colour.lighter(160));
        g.setColorAt(1, model.colour);
        p.fillRect(back.rect(), g);
        p.fillRect(QRect(0, kPageHeight - 60, kPageWidth, 60), model.colour.darker(140));
    }
    // KeepAspectRatio fits 640x480 into 240x180 exactly, since both are 4:3. Either failed save
    // gives the same message.
    if (!back.save(folder + QStringLiteral("/sfondo.png"), "PNG")
        || !back.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(folder + QStringLiteral("/XePreview.jpg"), "JPG")) {
        *error = QStringLiteral("Impossibile scrivere le immagini di %1").arg(model.folder);
        return false;
    }
    QFile text(folder + QStringLiteral("/XePreview.txt"));
    if (!text.open(QIODevice::WriteOnly)) {
        *error = text.errorString();
        return false;
    }
    // The description is written in UTF-8, followed by one newline.
    text.write(model.description.toUtf8() + '\n');
    text.close();
    XeDocument doc;
    doc.SetFileName(folder + QStringLiteral("/Documento001.dmt"));
    // Pages count from 1, so "Pagina %1" and the jump to i + 1 use the same numbering as the
    // nodes.
    for (int i = 1; i <= model.nodes; ++i) {
        XeNode *node = doc.AddNode();
        node->Description = QStringLiteral("Pagina %1").arg(i);
        auto window = std::make_unique<XeWindow>(XeWindow::Background, &doc);
        window->FileName = folder + QStringLiteral("/sfondo.png");
        window->Width = kPageWidth * kTwips;
        window->Height = kPageHeight * kTwips;
        XeWindow *w = node->AddWindow(true, std::move(window));
        // The last page gets no button, so a one-page model has none at all. The button ends at
        // 7800 + 1500 = 9300 and 6450 + 450 = 6900, inside the 9600 x 7200 page.
        if (i < model.nodes) {
            XeButton next;
            next.Caption = QStringLiteral("Avanti");
            next.Left = 7800;
            next.top = 6450;
            next.Width = 1500;
            next.Height = 450;
            next.Links.Add(XeLink(ActJumpToNode, QString::number(i + 1)));
            if (!w->AddButton(next, error))
                return false;
        }
    }
    if (!doc.Save()) {
        *error = doc.LastError();
        return false;
    }
    return true;
}

bool writeModels(const QString &root, QString *error)
{
    // The folders here also appear by name in the hand-written Models.ini text below, so a model
    // added here needs its lines there too.
    const QList<Model> models = {
        {QStringLiteral("Presentazioni/Tre pagine"),
         QStringLiteral("Tre pagine con lo stesso sfondo, collegate dal pulsante Avanti: il punto di partenza di una "
                        "breve presentazione."),
         QColor(0x1f, 0x4e, 0x79), 3},
        {QStringLiteral("Scuola/Lezione"),
         QStringLiteral("Una lezione in cinque pagine: introduzione, tre argomenti e riepilogo."),
         QColor(0x2e, 0x7d, 0x32), 5},
        {QStringLiteral("Scuola/Pagina singola"), QStringLiteral("Una sola pagina da riempire."), QColor(0x8d, 0x6e, 0x63), 1},
    };
    for (const Model &model : models)
        if (!writeModel(root, model, error))
            return false;
    // Models.ini is written only after every model succeeded.
    QFile ini(root + QStringLiteral("/Models.ini"));
    if (!ini.open(QIODevice::WriteOnly)) {
        *error = ini.errorString();
        return false;
    }
    ini.write("[ModelStyle]\nA;Presentazioni;1;\nAA;Tre pagine;2;\nB;Scuola;1;\nBA;Lezione;2;\nBB;Pagina singola;2;\n");
    return true;
}

// One argument writes the sample into that folder; an optional second one first writes the models
// into the second folder. It exits with 64 on wrong usage, 1 on any failure, and 0 after printing
// the document's path and node count.
int main(int argc, char *argv[])
{
    // Texts and pictures need the GUI library, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 && args.size() != 2) {
        err << "uso: arvendo-make-sample CARTELLA [CARTELLA_MODELLI]\n";
        return 64;
    }
    if (args.size() == 2) {
        QString error;
        if (!writeModels(QDir(args.at(1)).absolutePath(), &error)) {
            err << "Modelli non scritti: " << error << '\n';
            return 1;
        }
    }
    Sample sample;
    sample.folder = QDir(args.first()).absolutePath();
    // When mkpath fails, build is not called and sample.error is still empty, so the message gives
    // no reason.
    if (!QDir().mkpath(sample.folder) || !build(sample)) {
        err << "Esempio non scritto: " << sample.error << '\n';
        return 1;
    }
    // For the sample built above the count is 7: the welcome, five programs and the goodbye.
    QTextStream(stdout) << sample.document.FullPath() << ": " << sample.document.NodeCount() << " nodi\n";
    return 0;
}
