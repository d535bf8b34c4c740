/*
 * Builds the one-line Italian description of a link from its action code and its data fields,
 * which it reads by name through LinkData. Describe switches on the action and either returns a
 * fixed text, joins field texts as stored, or hands off to a helper that picks among texts by a
 * mode field. Mode fields are compared as exact text such as "0" or "1", through is and pick, not
 * parsed as numbers, so a field holding " 1" or "01" matches nothing. No state is kept between
 * calls.
 */
#include "LinkDescription.h"

#include "links/LinkAction.h"
#include "links/LinkData.h"

#include "XeNumber.h"

namespace {

using namespace LinkField;

// The double quote that quoted() puts around question and description texts.
const QString kQuote = QStringLiteral("\"");

// An exact text comparison, with no trimming or number parsing.
bool is(const QString &field, const char *value)
{
    return field == QLatin1String(value);
}

// Picks the text standing at the position of `field` among "0", "1", ...;
// "" when the field holds none of them.
QString pick(const QString &field, std::initializer_list<const char *> texts)
{
    // The index counts the texts as they are tried, so for {"A", "B"} the field "1" picks "B",
    // while "2", "" or " 1" give "".
    int index = 0;
    for (const char *text : texts) {
        if (field == QString::number(index))
            return QString::fromUtf8(text);
        ++index;
    }
    return {};
}

QString jumpToNode(const LinkData &d)
{
    const QString node = d.text(JumpToNode::Node);
    // The node field is read through XeNumber::leadingValue so that -1 and -2 get their own texts;
    // any other value, such as "12", gives the jump text followed by the field as stored.
    const double value = XeNumber::leadingValue(node);
    if (value == -1)
        return QStringLiteral("Salta al nodo precedente");
    if (value == -2)
        return QStringLiteral("Salta al capoverso precedente");
    return QStringLiteral("Salta al nodo ") + node;
}

QString shellFile(const LinkData &d)
{
    const QString mode = d.text(ShellFile::Mode);
    // Modes "0" and "1" both read field 2 by its File name, which has the same number as Program,
    // so a program and a file opened with its associated program get the same text; the folder of
    // mode "2" is shown upper-cased, and other modes give "".
    if (is(mode, "0") || is(mode, "1"))
        return QStringLiteral("Esegue il file ") + d.text(ShellFile::File);
    if (is(mode, "2"))
        return QStringLiteral("Visualizza la cartella: ") + d.text(ShellFile::Folder).toUpper();
    return {};
}

QString delay(const LinkData &d)
{
    // Any mode other than "0", an empty one included, describes waiting for a click; in the timed
    // text a MouseEnabled of "0" reads as disabled and any other text as enabled.
    if (!is(d.text(Delay::Mode), "0"))
        return QStringLiteral("Effettua una pausa fino al clic dell'utente");
    return QStringLiteral("Effettua una pausa di ") + d.text(Delay::Seconds) + QStringLiteral(" secondi (")
        + (is(d.text(Delay::MouseEnabled), "0") ? QStringLiteral("mouse disabilitato)")
                                                : QStringLiteral("mouse abilitato)"));
}

QString moveImage(const LinkData &d)
{
    // The texts follow LinkMoveDirection from Up to Right; an unknown direction returns "" rather
    // than the suffix alone.
    const QString where = pick(d.text(MoveImage::Direction),
                               {"Sposta in alto", "Sposta in basso", "Sposta a sinistra", "Sposta a destra"});
    return where.isEmpty() ? QString() : where + QStringLiteral(" il contenuto della finestra immagine del nodo");
}

QString searchText(const LinkData &d)
{
    const QString place = d.text(SearchText::Place);
    // Place "0" searches inside the node, where Continue "0" starts a new search and any other
    // text continues the last one; place "1" opens the document search window; other places give
    // "".
    if (is(place, "0"))
        return QStringLiteral("All'interno del nodo ")
            + (is(d.text(SearchText::Continue), "0") ? QStringLiteral("inizia una nuova ricerca del testo")
                                                     : QStringLiteral("continua la ricerca"));
    if (is(place, "1"))
        return QStringLiteral("Visualizza la finestra di ricerca del testo all'interno del documento");
    return {};
}

QString playSound(const LinkData &d)
{
    // The sources follow LinkSoundSource: file, CD track, recording; all three read field 2 under
    // different names.
    const QString source = d.text(PlaySound::Source);
    if (is(source, "0"))
        return QStringLiteral("Riproduce il file sonoro ") + d.text(PlaySound::File);
    if (is(source, "1"))
        return QStringLiteral("Riproduce la traccia CD audio ") + d.text(PlaySound::Track);
    if (is(source, "2"))
        return QStringLiteral("Riproduce il file sonoro registrato in ") + d.text(PlaySound::Recording);
    return {};
}

QString switchSound(const LinkData &d)
{
    // Each flag set to "1" adds its phrase ending in ";" and the last ";" is cut, so NodeEntry and
    // Slide give "Attiva/Disattiva i suoni di ingresso al nodo; della diapositiva", and no flags
    // give the base text alone.
    QString text = QStringLiteral("Attiva/Disattiva i suoni");
    if (d.flag(SwitchSound::NodeEntry))
        text += QStringLiteral(" di ingresso al nodo;");
    if (d.flag(SwitchSound::Slide))
        text += QStringLiteral(" della diapositiva;");
    if (d.flag(SwitchSound::SoundTrack))
        text += QStringLiteral(" della colonna sonora;");
    if (d.flag(SwitchSound::ButtonClick))
        text += QStringLiteral(" del clic sui pulsanti;");
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

QString question(const LinkData &d)
{
    const QString mode = d.text(Question::Mode);
    // Mode "3" and any unknown mode fall through to "".
    if (is(mode, "0"))
        return QStringLiteral("Stampa il resoconto del questionario del documento");
    if (is(mode, "1"))
        return QStringLiteral("Visualizza il resoconto ") + pick(d.text(Question::Scope), {"del documento", "di questo nodo"});
    if (is(mode, "2")) {
        const QString place = d.text(Question::Place);
        QString where;
        // Place "0" is the installation folder and "1" the folder in field 3; any other place
        // leaves `where` empty, so the text ends in a blank.
        if (is(place, "0"))
            where = QStringLiteral("nella cartella di installazione");
        else if (is(place, "1"))
            where = QStringLiteral("nella cartella ") + d.text(Question::Folder);
        return QStringLiteral("Salva il resoconto del questionario ") + where;
    }
    return {};
}

QString quoted(const QString &text)
{
    return kQuote + text + kQuote;
}

} // namespace

QString LinkDescription::WindowKindWord(const QString &kind)
{
    // The order matches LinkWindowKind, so "0" gives Immagine and "6" gives Browser.
    return pick(kind, {"Immagine", "Testo", "Filmato", "Oggetto OLE", "Database", "Internet", "Browser"});
}

QString LinkDescription::LinkClickHideCaption(bool isStartLink)
{
    // Start links get the caption for a window that stays; other links get the click caption.
    return isStartLink ? QStringLiteral("Non nascondere la finestra") : QStringLiteral("Sul click del collegamento");
}

QString LinkDescription::Describe(const XeLink &link)
{
    // Parsed once; each case reads only the fields named for its action, so extra fields are
    // ignored and missing ones read as "".
    const LinkData d(link);
    switch (link.Action) {
    case ActNewNode:
        // No field is read, since the node does not exist yet.
        return QStringLiteral("Salta ad un nuovo nodo (non ancora creato)");
    case ActJumpToNode:
        return jumpToNode(d);
    case ActOpenDmt:
        return QStringLiteral("Apre il documento ") + d.text(OpenDmt::Document) + QStringLiteral(" al nodo ")
            + d.text(OpenDmt::Node);
    case ActPlayPath:
        return QStringLiteral("Riproduce il percorso di navigazione ") + d.text(PlayPath::File);
    case ActLanguage:
        return QStringLiteral("Cambia la lingua corrente");
    case ActQuitProgram:
        // AskConfirmation must be exactly "1" to give the asking text; the pause is shown as
        // stored.
        return QStringLiteral("Termina il programma (pausa di ") + d.text(QuitProgram::PauseSeconds)
            + QStringLiteral(" secondi") + QStringLiteral(", ")
            + (is(d.text(QuitProgram::AskConfirmation), "1") ? QStringLiteral("chiede") : QStringLiteral("non chiede"))
            + QStringLiteral(" conferma)");
    case ActShowWindow:
        // An unknown kind gives an empty word, which leaves two blanks in the text.
        return QStringLiteral("Visualizza in una finestra ") + WindowKindWord(d.text(ShowWindow::Kind))
            + QStringLiteral(" il file ") + d.text(ShowWindow::File);
    case ActTextNote:
        return QStringLiteral("Visualizza la nota di testo contenuta in ") + d.text(TextNote::File);
    case ActMemNode:
        return QStringLiteral("Memorizza il nodo corrente per essere richiamato in seguito");
    case ActFindNode:
        return QStringLiteral("Visualizza la finestra per la ricerca di un nodo");
    case ActShellFile:
        return shellFile(d);
    case ActPrint:
        // Mode "0" is the print dialog and "1" printing a file; anything else gives "".
        if (is(d.text(Print::Mode), "0"))
            return QStringLiteral("Visualizza la finestra di stampa");
        if (is(d.text(Print::Mode), "1"))
            return QStringLiteral("Avvia la stampa del file ") + d.text(Print::File);
        return {};
    case ActDelay:
        return delay(d);
    case ActZoomImage:
        // Direction "0" enlarges and "1" reduces; other texts give "".
        return pick(d.text(ZoomImage::Direction),
                    {"Ingrandisce la finestra immagine del nodo", "Riduce la finestra immagine del nodo"});
    case ActMoveImage:
        return moveImage(d);
    case ActPlayVideo:
        // Command is the whole data string, so data "1" picks the stop-and-rewind text.
        return pick(d.text(PlayVideo::Command),
                    {"Avvia o interrompe la riproduzione del video", "Ferma e riavvolge la riproduzione del video"});
    case ActAnchorText:
        return QStringLiteral("Si collega ad una parola del testo del nodo corrente");
    case ActSearchText:
        return searchText(d);
    case ActLinkURL:
        return QStringLiteral("Si connette al sito ") + d.text(LinkURL::Address);
    case ActSendEMail:
        return QStringLiteral("Invia un Email a ") + d.text(SendEMail::Address);
    case ActWebCommand:
        // An unknown command gives an empty word, which leaves two blanks after "Comando".
        return QStringLiteral("Comando ")
            + pick(d.text(WebCommand::Command), {"'Indietro'", "'Avanti'", "'Aggiorna'", "'Termina'"})
            + QStringLiteral(" per la finestra Internet del nodo");
    case ActPlaySound:
        return playSound(d);
    case ActRecSound:
        return QStringLiteral("Visualizza la finestra per la registrazione del suono ") + d.text(RecSound::File);
    case ActSpeak:
        // Source "0" is the Speak text field and "1" a text file, as LinkSpeakSource numbers them.
        if (is(d.text(Speak::Source), "0"))
            return QStringLiteral("Avvia la lettura del testo inserito nel campo Speak");
        if (is(d.text(Speak::Source), "1"))
            return QStringLiteral("Avvia la lettura del testo contenuto nel file: ") + d.text(Speak::File);
        return {};
    case ActSetVolume:
        return QStringLiteral("Regola il volume del suono");
    case ActSwitchSound:
        return switchSound(d);
    case ActQuestion:
        return question(d);
    case ActListProduct:
        return QStringLiteral("Ordina un prodotto (Azienda: ") + d.text(ListProduct::Company)
            + QStringLiteral(", codice: ") + d.text(ListProduct::Product) + QStringLiteral(", sottocodice: ")
            + d.text(ListProduct::SubCode) + QStringLiteral(")");
    case ActListOrder:
        // Read through TextToBool, so "True", "vero", "-1" and "1" all add the always-on-top note.
        return QStringLiteral("Visualizza il riepilogo degli articoli ordinati")
            + (d.boolText(ListOrder::AlwaysOnTop) ? QStringLiteral(" (sempre in primo piano)") : QString());
    case ActListPrint:
        return QStringLiteral("Visualizza l'anteprima di stampa degli ordini");
    case ActChkQuestion:
        // The four Chk cases all end with the same " (Tasto scelta)" suffix; the Txf cases below
        // do not.
        return QStringLiteral("Domanda: ") + quoted(d.text(ChkQuestion::Question)) + QStringLiteral(" (")
            + d.text(ChkQuestion::Answer) + QStringLiteral(")") + QStringLiteral(" (Tasto scelta)");
    case ActChkUserData:
        return QStringLiteral("Dato dell'utente: ") + quoted(d.text(ChkUserData::Description)) + QStringLiteral(" (")
            + d.text(ChkUserData::Value) + QStringLiteral(")") + QStringLiteral(" (Tasto scelta)");
    case ActChkVarStore:
        return QStringLiteral("Variabile: memorizza '") + d.text(ChkVarStore::Variable) + QStringLiteral("'")
            + QStringLiteral(" (Tasto scelta)");
    case ActChkVarDisplay:
        return QStringLiteral("Variabile: visualizza '") + d.text(ChkVarDisplay::Variable) + QStringLiteral("'")
            + QStringLiteral(" (Tasto scelta)");
    case ActTxfQuestion:
        return QStringLiteral("Domanda: ") + quoted(d.text(TxfQuestion::Question))
            + (is(d.text(TxfQuestion::CorrectionEnabled), "1")
                   ? QStringLiteral(" (") + d.text(TxfQuestion::RightAnswer) + QStringLiteral(")")
                   : QString());
    case ActTxfUserData:
        return QStringLiteral("Dato dell'utente: ") + quoted(d.text(TxfUserData::Description));
    case ActTxfScore:
        // Total is the whole data string: "0" gives right answers, "1" wrong answers and "2" the
        // score, as LinkScoreTotal numbers them.
        return pick(d.text(TxfScore::Total), {"Visualizza il totale delle risposte giuste",
                                              "Visualizza il totale delle risposte errate",
                                              "Visualizza il totale del punteggio"});
    case ActTxfInternet:
        return QStringLiteral("Collegamento al sito indicato nel campo testo");
    case ActTxfSpeak:
        return QStringLiteral("Campo utilizzato per la lettura del testo tramite il modulo Speak");
    case ActTxtPercent:
        return QStringLiteral("Visualizza la percentuale dei nodi visitati di questo documento");
    case ActTxfVarStore:
        return QStringLiteral("Variabile: memorizza '") + d.text(TxfVarStore::Variable) + QStringLiteral("'");
    case ActTxfVarDisplay:
        return QStringLiteral("Variabile: visualizza '") + d.text(TxfVarDisplay::Variable) + QStringLiteral("'");
    case ActTxfVarFormula:
        return QStringLiteral("Variabile: visualizza Calcolo '") + d.text(TxfVarFormula::Formula) + QStringLiteral("'");
    case ActVerifyButton:
        return QStringLiteral("Tasto di correzione relativo ")
            + (is(d.text(VerifyButton::Correction), "0") ? QStringLiteral("alle risposte ")
                                                         : QStringLiteral("al punteggio "))
            + (is(d.text(VerifyButton::Scope), "0") ? QStringLiteral("del nodo") : QStringLiteral("del documento"));
    // Actions without a description, and unknown codes, give "".
    default:
        return {};
    }
}
