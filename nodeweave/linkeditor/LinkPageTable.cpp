/*
 * Describes every link-editor page once, as a static list of LinkPageSpec entries keyed by action
 * code, and converts between a link's stored data string and the per-control value strings a
 * LinkPage shows. The builder helpers all start from text() and then change the kind, default and
 * chooser, so each control carries a field number, object name, label, default value and optional
 * leave check. Defaults takes each control's default and then the page's defaults hook. Load
 * overlays the stored fields and then the load hook. Store writes the stored fields over the
 * loaded link and lets the store hook validate or adjust them; a non-empty message means refusal.
 */
#include "LinkPageTable.h"

#include "RecSoundFiles.h"

#include "links/LinkAction.h"

#include "XeNumber.h"

#include <QDir>

namespace {

using namespace LinkField;
using Spec = LinkControlSpec;

// Turns a LinkField enum value into the plain int field number kept in LinkControlSpec.
template<typename F> constexpr int f(F field) { return int(field); }

// Base of every builder: a Text control with the given field, object name, label and UTF-8
// default, which is empty when omitted.
Spec text(int field, const char *name, const char *label, const char *value = "", bool refusesSeparator = false)
{
    Spec s;
    s.kind = Spec::Text;
    s.field = field;
    s.name = QString::fromLatin1(name);
    s.label = QString::fromUtf8(label);
    s.defaultValue = QString::fromUtf8(value);
    s.refusesSeparator = refusesSeparator;
    return s;
}

// The default is the number as text (8 becomes "8"); minimum and maximum bound the validator or
// spin box that LinkPage builds.
Spec number(int field, const char *name, const char *label, int value, int minimum, int maximum)
{
    Spec s = text(field, name, label);
    s.kind = Spec::Number;
    s.defaultValue = QString::number(value);
    s.minimum = minimum;
    s.maximum = maximum;
    return s;
}

// A number with a spin button.
Spec spinNumber(int field, const char *name, const char *label, int value, int minimum, int maximum)
{
    Spec s = number(field, name, label, value, minimum, maximum);
    s.spin = true;
    return s;
}

// A choice stores the selected index, so its default is an index as text, "0" for the first
// choice.
Spec choice(int field, const char *name, const char *label, QStringList choices, int value = 0)
{
    Spec s = text(field, name, label);
    s.kind = Spec::Choice;
    s.choices = std::move(choices);
    s.defaultValue = QString::number(value);
    return s;
}

// The defaults "1" and "0" are the same strings LinkPage::Values gives for a check box.
Spec check(int field, const char *name, const char *label, bool value = false)
{
    Spec s = text(field, name, label);
    s.kind = Spec::Check;
    s.defaultValue = value ? QStringLiteral("1") : QStringLiteral("0");
    return s;
}

// The filter strings alternate a description and a pattern, separated by '|'.
Spec file(int field, const char *name, const char *label, const char *title, const char *filters)
{
    Spec s = text(field, name, label);
    s.kind = Spec::File;
    s.chooserTitle = QString::fromUtf8(title);
    s.chooserFilters = QString::fromUtf8(filters);
    return s;
}

// A file whose chooser depends on the page's other controls.
Spec fileFollowing(int field, const char *name, const char *label,
                   std::function<WindowFileDialogs::Dialog(const QStringList &)> chooser)
{
    Spec s = text(field, name, label);
    s.kind = Spec::File;
    s.chooserFor = std::move(chooser);
    return s;
}

// The sound of a sound link: a file to choose, or a CD track or recording
// name typed in.
Spec soundFile()
{
    // The chooser looks only at value 0, the source choice: for any source but File it returns an
    // empty dialog, whose empty title makes LinkPage beep instead of opening a chooser.
    Spec s = fileFollowing(f(PlaySound::File), "txtSound", "Suono:", [](const QStringList &v) {
        if (v.value(0).toInt() != int(LinkSoundSource::File))
            return WindowFileDialogs::Dialog();
        return WindowFileDialogs::Dialog{
            QStringLiteral("Scegli il suono da riprodurre"),
            QStringLiteral("Tutti i file|*.wav;*.mid;*.rmi;*.mp3;*.aif|File Audio (*.wav)|*.wav|"
                           "Sequencer Midi (*.mid;*.rmi)|*.mid;*.rmi|MP3 (*.mp3)|*.mp3|Audio AIFF (*.aif)|*.aif|")};
    });
    // Editable because the same field takes a typed CD track number or recording name; the
    // separator key is refused as the author types.
    s.editable = true;
    s.refusesSeparator = true;
    return s;
}

// A field checked as the author leaves it.
Spec checkedOnLeaving(Spec s, std::function<QString(const QString &)> check)
{
    // The check returns an empty string to accept the value, or the warning to show; LinkPage runs
    // it when editing of the field finishes.
    s.leaveCheck = std::move(check);
    return s;
}

// Where the questionnaire's results are copied: a full path, checked as
// the author leaves the field (a folder of the reader's home by default).
Spec questionFolder()
{
    // "/tm" is shorter than four characters and gets the first message; "docs/out" lacks the
    // leading "/" and gets the second; "/srv/results" passes.
    Spec s = checkedOnLeaving(text(f(Question::Folder), "txtFolder", "Cartella:", "", true), [](const QString &value) {
        if (value.size() < 4)
            return QStringLiteral("E' necessario specificare una cartella dove copiare i risultati del questionario.");
        if (!value.startsWith(QLatin1Char('/')))
            return QStringLiteral("E' necessario specificare il percorso completo della cartella, a partire da \"/\".");
        return QString();
    });
    // The default is computed once, when the table is first built.
    s.defaultValue = QDir::homePath() + QStringLiteral("/Questionario");
    return s;
}

// Accepts any text that XeNumber::parseInteger reads as an integer, such as "250"; text it
// rejects, such as "abc", gets the message.
QString marginCheck(const QString &value)
{
    return XeNumber::parseInteger(value) ? QString() : QStringLiteral("Valore non corretto.");
}

// Whitespace-only text counts as blank, so "  " returns the message.
QString blankMessage(const QString &value, const char *message)
{
    return value.trimmed().isEmpty() ? QString::fromUtf8(message) : QString();
}

// A wave file name: refused when blank or not a plain file name, ".wav"
// appended when missing.
QString recordingName(LinkData &data, int field, const QString &value, const char *blank)
{
    if (value.trimmed().isEmpty())
        return QString::fromUtf8(blank);
    // A name that RecSoundFiles::CheckName refuses returns that function's message unchanged.
    const QString refused = RecSoundFiles::CheckName(value);
    if (!refused.isEmpty())
        return refused;
    QString name = value;
    // "voce" becomes "voce.wav", while "Voce.WAV" is kept as it is because the test ignores case.
    if (!name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        name += QStringLiteral(".wav");
    // The field argument only chooses the target: Whole writes RecSound::File and anything else
    // writes PlaySound::Recording. A false from setText returns LinkData's separator message.
    if (field == Whole)
        return data.setText(RecSound::File, name) ? QString() : LinkData::SeparatorRefusedMessage();
    return data.setText(PlaySound::Recording, name) ? QString() : LinkData::SeparatorRefusedMessage();
}

// Shared by the jump-to-node and open-document pages.
const QString kNodeAboveZero = QStringLiteral("Il numero del nodo deve essere maggiore di 0");

// The order is the kind choice's index, which the ShowWindow chooser converts to LinkWindowKind,
// accepting 0 up to Browser.
const QStringList kWindowKinds = {
    QStringLiteral("Immagine"), QStringLiteral("Testo"), QStringLiteral("Video"), QStringLiteral("Oggetto OLE"),
    QStringLiteral("Database"), QStringLiteral("Internet"), QStringLiteral("Browser")};

QList<LinkPageSpec> buildPages()
{
    QList<LinkPageSpec> pages;
    // Returns a reference to the page just appended so the caller can set its hooks; each
    // reference is used before the next add, since appending can move the list's storage.
    auto add = [&pages](qint32 code, QList<Spec> controls) -> LinkPageSpec & {
        LinkPageSpec page;
        page.code = code;
        page.controls = std::move(controls);
        pages.append(page);
        return pages.last();
    };

    // The data of a new node link is written empty, unless the link was one already.
    add(ActNewNode, {}).store = [](LinkData &data, const LinkPageValues &, const LinkData &loaded,
                                   const LinkPageContext &) {
        // Store passes an empty loaded link unless the earlier link had this same code, so this
        // copy writes either the old new-node data or nothing.
        data = loaded;
        return QString();
    };

    {
        // Both controls are kNotStored, so the generic Load and Store skip them, and the hooks
        // below map JumpToNode::Node by hand.
        LinkPageSpec &p = add(ActJumpToNode,
                              {choice(Spec::kNotStored, "optJump", "",
                                      {QStringLiteral("Salta al nodo"), QStringLiteral("Salta al nodo precedente"),
                                       QStringLiteral("Salta al capoverso precedente")}),
                               text(Spec::kNotStored, "txtNode", "Nodo:")});
        p.load = [](LinkPageValues &v, const LinkData &data) {
            const QString node = data.text(JumpToNode::Node);
            // A stored node of "-1" selects choice 1 and "-2" selects choice 2, each with an empty
            // node field; any other text selects choice 0 and fills the field, so "12" gives
            // {"0","12"}.
            v[0] = node == QLatin1String("-1") ? QStringLiteral("1")
                   : node == QLatin1String("-2") ? QStringLiteral("2") : QStringLiteral("0");
            v[1] = v[0] == QLatin1String("0") ? node : QString();
        };
        p.store = [](LinkData &data, const LinkPageValues &v, const LinkData &, const LinkPageContext &c) {
            if (v[0] == QLatin1String("1")) {
                data.setNumber(JumpToNode::Node, -1);
                return QString();
            }
            if (v[0] == QLatin1String("2")) {
                data.setNumber(JumpToNode::Node, -2);
                return QString();
            }
            // Text that does not parse counts as 0 and is refused; with nodeCount 10, "12" is
            // refused as missing and "7" is stored as 7.
            const qint64 node = XeNumber::parseInteger(v[1]).value_or(0);
            if (node < 1)
                return kNodeAboveZero;
            if (node > c.nodeCount)
                return QStringLiteral("Il nodo indicato non esiste nel documento");
            data.setNumber(JumpToNode::Node, node);
            return QString();
        };
    }

    add(ActOpenDmt, {file(f(OpenDmt::Document), "txtDocument", "Documento:", "Scegli il documento a cui saltare",
                          "Documento Nodeweave (*.dmt)|*.dmt|"),
                     checkedOnLeaving(text(f(OpenDmt::Node), "txtDmtNode", "Nodo:", "1"), [](const QString &v) {
                         return XeNumber::parseInteger(v).value_or(0) < 1 ? kNodeAboveZero : QString();
                     })})
        .store = [](LinkData &data, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // The node is checked before the document, so when both are wrong only the node
            // message shows.
            if (XeNumber::parseInteger(v[1]).value_or(0) < 1)
                return kNodeAboveZero;
            Q_UNUSED(data);
            return blankMessage(v[0], "è necessario specificare il documento al quale collegarsi");
        };

    add(ActPlayPath, {file(f(PlayPath::File), "txtPath", "Percorso:", "Scegli il persorso di navigazione da avviare",
                           "Percorso di navigazione (*.nav)|*.nav|")})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            return blankMessage(v[0], "è necessario specificare il file del percorso da eseguire");
        };

    // Pages without a store hook accept any values, and their fields are written as the controls
    // give them.
    add(ActLanguage, {choice(f(Language::Language), "cboLanguage", "Lingua:",
                             {QStringLiteral("Italiano"), QStringLiteral("Inglese"), QStringLiteral("Francese"),
                              QStringLiteral("Tedesco"), QStringLiteral("Spagnolo")})});
    // Pages without controls store the loaded data unchanged, which is empty when the link had
    // another code.
    add(ActQuitProgram, {});
    add(ActMemNode, {});
    add(ActListPrint, {});

    {
        LinkPageSpec &p = add(
            ActShowWindow,
            {choice(f(ShowWindow::Kind), "cboKind", "Tipo di finestra:", kWindowKinds),
             fileFollowing(f(ShowWindow::File), "txtWinFile", "File contenuto:",
                           [](const QStringList &v) {
                               const int kind = v.value(0).toInt();
                               return kind >= 0 && kind <= int(LinkWindowKind::Browser)
                                          ? WindowFileDialogs::ForShowWindow(LinkWindowKind(kind))
                                          : WindowFileDialogs::Dialog();
                           }),
             file(f(ShowWindow::SoundFile), "txtWinSound", "Suono:", "Scegli il suono da riprodurre",
                  "File Audio (*.wav)|*.wav|"),
             choice(f(ShowWindow::HideMode), "optHide", "Nascondi la finestra:",
                    {QStringLiteral("Su click del mouse"), QStringLiteral("Dopo                   secondi"),
                     QStringLiteral("Alla fine del suono"), QStringLiteral("Sul click del collegamento")}),
             spinNumber(f(ShowWindow::HideSeconds), "txtSeconds", "Secondi:", 3, 1, 60),
             check(f(ShowWindow::Replace), "chkReplace", "Visualizza al posto delle precedenti")});
        // Sets value 3, the hide mode, to the LinkHideMode value for a link click when the context
        // has an image browser window, and for a mouse click otherwise.
        p.defaults = [](LinkPageValues &v, const LinkPageContext &c) {
            v[3] = QString::number(int(c.imageBrowserWindow ? LinkHideMode::LinkClick : LinkHideMode::MouseClick));
        };
        p.store = [](LinkData &data, const LinkPageValues &v, const LinkData &loaded, const LinkPageContext &) {
            if (v[1].trimmed().isEmpty())
                return QStringLiteral("Non è stato specificato nessun file da visualizzare");
            // A window already made is kept only for the same kind (and the
            // same file, for texts and databases).
            const int kind = v[0].toInt();
            // Reads as (kind neither Text nor Database) or same file, because && binds tighter
            // than ||. Loaded Text "a.txt" with new "b.txt" clears WindowId; an Image that changes
            // file keeps it; any change of kind clears it.
            const bool sameFile = kind != int(LinkWindowKind::Text) && kind != int(LinkWindowKind::Database)
                                  || loaded.text(ShowWindow::File) == v[1];
            if (loaded.text(ShowWindow::Kind) != v[0] || !sameFile)
                (void)data.setText(ShowWindow::WindowId, QString());
            return QString();
        };
    }

    add(ActTextNote,
        {file(f(TextNote::File), "txtNoteFile", "Testo:", "Scegli il testo da visualizzare nella nota di testo",
              "Solo testo (*.txt)|*.txt"),
         choice(f(TextNote::Display), "optNote", "", {QStringLiteral("Nota di testo"), QStringLiteral("Finestra di messaggio")}),
         text(f(TextNote::FontName), "txtFontName", "Carattere:", "MS Sans Serif"),
         number(f(TextNote::FontSize), "txtFontSize", "Dimensione:", 8, 1, 72),
         check(f(TextNote::Bold), "chkBold", "Grassetto"), check(f(TextNote::Italic), "chkItalic", "Corsivo"),
         check(f(TextNote::Strikethrough), "chkStrike", "Barrato"),
         check(f(TextNote::Underline), "chkUnderline", "Sottolineato"),
         number(f(TextNote::TextColor), "txtTextColor", "Colore testo:", 0, 0, 0xFFFFFF),
         number(f(TextNote::BackColor), "txtBackColor", "Colore sfondo:", 0xE1FFFF, 0, 0xFFFFFF)})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            return blankMessage(v[0], "Non è stato specificato nessun file da utilizzare");
        };

    add(ActFindNode, {check(f(FindNode::Contents), "chkContents", "Sommario"),
                      check(f(FindNode::Index), "chkIndex", "Indice"),
                      check(f(FindNode::Memorized), "chkMemorized", "Nodi memorizzati"),
                      check(f(FindNode::LinkedDocuments), "chkLinkedDocs", "Documenti collegati"),
                      check(f(FindNode::Visited), "chkVisited", "Nodi visitati")})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // Accepted when Contents, Index, Memorized or Visited is checked, as read from values
            // 0, 1, 2 and 4.
            const bool any = v[0] == QLatin1String("1") || v[1] == QLatin1String("1") || v[2] == QLatin1String("1")
                             || v[4] == QLatin1String("1");
            return any ? QString() : QStringLiteral("Non è stato specificato nessun tipo di ricerca");
        };

    add(ActShellFile, {choice(f(ShellFile::Mode), "optShell", "",
                              {QStringLiteral("Avvia il programma"), QStringLiteral("Apri il file con il programma associato"),
                               QStringLiteral("Apri la cartella")}),
                       fileFollowing(f(ShellFile::Program), "txtShellFile", "File:", [](const QStringList &v) {
                           // Programs here carry no extension of their own: every mode offers every file.
                           WindowFileDialogs::Dialog d{QStringLiteral("Scegli il file da eseuire"),
                                                       QStringLiteral("Tutti i file|*|")};
                           // Mode Folder switches LinkPage to a folder chooser; the title and the
                           // all-files filter are the same for every mode.
                           d.folder = v.value(0).toInt() == int(LinkShellMode::Folder);
                           return d;
                       }),
                       text(f(ShellFile::CommandLine), "txtCommandLine", "Riga di comando:", "", true)})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // Refused only when both the file and the command line are blank; either one alone is
            // enough.
            return v[1].trimmed().isEmpty() && v[2].trimmed().isEmpty()
                       ? QStringLiteral("Non è stata specificato nessun file da eseguire")
                       : QString();
        };

    add(ActPrint, {choice(f(Print::Mode), "optPrint", "",
                          {QStringLiteral("Visualizza la finestra di Stampa"), QStringLiteral("Stampa il file")}),
                   file(f(Print::File), "txtPrintFile", "File:", "Scegli il file da stampare", ""),
                   checkedOnLeaving(text(f(Print::LeftMargin), "txtLeftMargin", "Margine sinistro:", "250"), marginCheck),
                   checkedOnLeaving(text(f(Print::TopMargin), "txtTopMargin", "Margine superiore:", "250"), marginCheck),
                   check(f(Print::CenterOnPage), "chkCenter", "Centra nella pagina"),
                   check(f(Print::StretchToPage), "chkStretch", "Adatta alla pagina")})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // Only mode 1, printing a file, needs a file; both margins must parse as integers
            // whatever the mode, as their leave checks also require.
            if (v[0] == QLatin1String("1") && v[1].trimmed().isEmpty())
                return QStringLiteral("Non è stato specificato nessun file da stampare");
            if (!XeNumber::parseInteger(v[2]) || !XeNumber::parseInteger(v[3]))
                return QStringLiteral("Valore non corretto.");
            return QString();
        };

    add(ActDelay, {choice(f(Delay::Mode), "optDelay", "", {QStringLiteral("Pausa"), QStringLiteral("Attendi un click")}),
                   spinNumber(f(Delay::Seconds), "txtDelay", "Secondi:", 1, 1, 32767),
                   check(f(Delay::MouseEnabled), "chkMouse", "Mouse abilitato"),
                   choice(f(Delay::TimerStyle), "cboTimer", "Timer:",
                          {QStringLiteral("Nessuno"), QStringLiteral("Classico"), QStringLiteral("Digitale"),
                           QStringLiteral("Barra di avanzamento")})});
    add(ActZoomImage, {choice(f(ZoomImage::Direction), "optZoom", "", {QStringLiteral("Ingrandisci"), QStringLiteral("Riduci")}),
                       spinNumber(f(ZoomImage::Steps), "txtZoom", "Passi:", 10, 1, 50)});
    add(ActMoveImage, {choice(f(MoveImage::Direction), "optMove", "",
                              {QStringLiteral("Alto"), QStringLiteral("Basso"), QStringLiteral("Sinistra"), QStringLiteral("Destra")}),
                       spinNumber(f(MoveImage::Step), "txtMove", "Passo:", 10, 1, 50)});
    add(ActPlayVideo, {choice(f(PlayVideo::Command), "optVideo", "",
                              {QStringLiteral("Avvia/Interrompi"), QStringLiteral("Ferma/Riavvolgi")})});
    add(ActAnchorText, {number(f(AnchorText::Anchor), "txtAnchor", "Segnalibro:", 0, 0, 1000)})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // The default anchor 0 is refused, so the page stays refused until a positive anchor
            // is set; text that does not parse counts as 0.
            return XeNumber::parseInteger(v[0]).value_or(0) < 1
                       ? QStringLiteral("Non è stato selezionato nessun testo al quale riferire il salto")
                       : QString();
        };
    add(ActSearchText, {choice(f(SearchText::Place), "optSearch", "",
                               {QStringLiteral("Nella finestra di testo"), QStringLiteral("Ricerca nel documento")}),
                        check(f(SearchText::Continue), "chkContinue", "Continua la ricerca precedente")});
    add(ActLinkURL, {text(f(LinkURL::Address), "txtURL", "Indirizzo:", "http://www.example.com", true),
                     choice(f(LinkURL::Browser), "optBrowser", "",
                            {QStringLiteral("Browser predefinito"), QStringLiteral("Browser interno")})})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            return blankMessage(v[0], "Non è stato specificato nessun indirizzo Internet");
        };
    add(ActSendEMail, {text(f(SendEMail::Address), "txtEMail", "Indirizzo:", "info@example.com", true),
                       text(f(SendEMail::Subject), "txtSubject", "Oggetto:", "Informazioni", true)});
    add(ActWebCommand, {choice(f(WebCommand::Command), "optWeb", "",
                               {QStringLiteral("Vai indietro"), QStringLiteral("Vai avanti"), QStringLiteral("Aggiorna"),
                                QStringLiteral("Interrompi")})});

    add(ActPlaySound, {choice(f(PlaySound::Source), "optSound", "",
                              {QStringLiteral("File"), QStringLiteral("Traccia CD"), QStringLiteral("Suono registrato")}),
                       soundFile(),
                       check(f(PlaySound::ForceHearing), "chkForce", "Forza l'ascolto del suono")})
        .store = [](LinkData &data, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // For source 1, the CD track, "0" or "abc" is refused. For source 2, the recording,
            // the loop has already written the raw text to PlaySound::File, and recordingName
            // writes the checked name to PlaySound::Recording. Any other source needs a non-blank
            // file.
            if (v[0] == QLatin1String("1"))
                return XeNumber::parseInteger(v[1]).value_or(0) < 1
                           ? QStringLiteral("è necessario specificare un numero traccia maggiore di zero")
                           : QString();
            if (v[0] == QLatin1String("2"))
                return recordingName(data, f(PlaySound::Recording), v[1],
                                     "è necessario specificare il nome del file Wave del suono registrato");
            return blankMessage(v[1], "Non è stato specificato nessun suono da riprodurre");
        };
    add(ActRecSound, {text(f(RecSound::File), "txtRecName", "Nome del file:", "Registrazione.wav", true)})
        .store = [](LinkData &data, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // With Whole, recordingName overwrites the raw text that the loop wrote to
            // RecSound::File with the checked name, adding ".wav" when it is missing.
            return recordingName(data, Whole, v[0], "è necessario specificare il nome del file Wave dove registrare il suono");
        };
    add(ActSpeak, {choice(f(Speak::Source), "optSpeak", "",
                          {QStringLiteral("Leggi dal campo di testo"), QStringLiteral("Leggi dal file")}),
                   file(f(Speak::File), "txtSpeakFile", "File:", "Scegli il testo da riprodurre con Speak",
                        "Solo testo (*.txt)|*.txt"),
                   number(f(Speak::Pitch), "txtPitch", "Tono:", 5, 0, 10),
                   number(f(Speak::Rate), "txtRate", "Velocità:", 5, 0, 10)})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            return v[0] == QLatin1String("1") && v[1].trimmed().isEmpty()
                       ? QStringLiteral("è necessario specificare il nome del file di testo da riprodurre")
                       : QString();
        };
    add(ActSetVolume, {choice(f(SetVolume::Mode), "optVolume", "",
                              {QStringLiteral("Controllo volume di sistema"), QStringLiteral("Cursore del volume")})});
    add(ActSwitchSound, {check(f(SwitchSound::NodeEntry), "chkNodeEntry", "Suono di ingresso nel nodo"),
                         check(f(SwitchSound::Slide), "chkSlide", "Suoni della diapositiva"),
                         check(f(SwitchSound::SoundTrack), "chkSoundTrack", "Colonna sonora"),
                         check(f(SwitchSound::ButtonClick), "chkClick", "Click dei tasti")})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // Accepted when any of the four checks holds "1".
            return v.contains(QStringLiteral("1")) ? QString()
                                                   : QStringLiteral("è necessario effettuare la scelta di almeno una voce");
        };
    add(ActQuestion, {choice(f(Question::Mode), "optQuestion", "",
                             {QStringLiteral("Stampa il resoconto"), QStringLiteral("Visualizza il resoconto"),
                              QStringLiteral("Salva i risultati"), QStringLiteral("Azzera il questionario")}),
                      text(f(Question::Scope), "txtQuestionPlace", "", "0"),
                      questionFolder()});
    add(ActListProduct, {text(f(ListProduct::Company), "txtCompany", "Codice azienda:", "", true),
                         text(f(ListProduct::Product), "txtProduct", "Codice prodotto:", "", true),
                         text(f(ListProduct::SubCode), "txtSubCode", "Sottocodice:", "", true)})
        .store = [](LinkData &, const LinkPageValues &v, const LinkData &, const LinkPageContext &) {
            // The company is checked before the product; the subcode may stay blank.
            if (v[0].trimmed().isEmpty())
                return QStringLiteral("Manca il codice dell'azienda.");
            return blankMessage(v[1], "Manca il codice del prodotto.");
        };
    {
        // A Text-kind control whose default is LinkData's text for false rather than "0"; its
        // value is stored as that text.
        Spec onTop = text(f(ListOrder::AlwaysOnTop), "chkOnTop", "Sempre in primo piano");
        onTop.defaultValue = LinkData::BoolToText(false);
        add(ActListOrder, {onTop});
    }
    return pages;
}

} // namespace

namespace LinkPageTable {

const QList<LinkPageSpec> &Pages()
{
    // Built on the first call and kept for the program's life; C++ initializes a function-local
    // static only once, even when first calls run at the same time. The list is const, so
    // references to its pages, such as LinkPage's mSpec, stay valid.
    static const QList<LinkPageSpec> pages = buildPages();
    return pages;
}

const LinkPageSpec *Page(qint32 code)
{
    // A linear search that returns the first page with the code, or nullptr when no page has it.
    for (const LinkPageSpec &page : Pages())
        if (page.code == code)
            return &page;
    return nullptr;
}

LinkPageValues Defaults(const LinkPageSpec &page, const LinkPageContext &context)
{
    LinkPageValues values;
    // One default per control, in table order; the page's defaults hook may then replace some, as
    // ShowWindow does for its hide mode.
    for (const LinkControlSpec &control : page.controls)
        values.append(control.defaultValue);
    if (page.defaults)
        page.defaults(values, context);
    return values;
}

// A field by its number, for the table's controls.
enum class AnyField : int {};

LinkPageValues Load(const LinkPageSpec &page, const QString &data, const LinkPageContext &context)
{
    // Controls marked kNotStored keep their defaults here; each stored control replaces its
    // default with its field's text from the data.
    LinkPageValues values = Defaults(page, context);
    const LinkData fields(data);
    for (int i = 0; i < page.controls.size(); ++i) {
        const int field = page.controls.at(i).field;
        if (field != LinkControlSpec::kNotStored)
            values[i] = fields.text(AnyField(field));
    }
    // The load hook runs after the generic copy and sees the parsed fields; JumpToNode uses this
    // to split its node into a choice and a text.
    if (page.load)
        page.load(values, fields);
    return values;
}

bool Store(const LinkPageSpec &page, const LinkPageValues &values, const QString &loadedData, qint32 loadedCode,
           const LinkPageContext &context, QString &data, QString &message)
{
    // Fields no control edits stay as the stored link had them.
    const LinkData loaded(loadedCode == page.code ? loadedData : QString());
    LinkData result = loaded;
    for (int i = 0; i < page.controls.size(); ++i) {
        const LinkControlSpec &control = page.controls.at(i);
        if (control.field == LinkControlSpec::kNotStored)
            continue;
        // A missing value is written as an empty string. The first field that setText refuses
        // stops the store with setText's message and leaves data untouched.
        if (!result.setText(AnyField(control.field), values.value(i), &message))
            return false;
    }
    if (page.store) {
        // The hook sees the written result, the raw values and the loaded link; it may change
        // result, as ShowWindow and the sound pages do, and any non-empty return refuses the whole
        // store.
        message = page.store(result, values, loaded, context);
        if (!message.isEmpty())
            return false;
    }
    // data is written only on success, and the message is then cleared.
    data = result.data();
    message.clear();
    return true;
}

} // namespace LinkPageTable
