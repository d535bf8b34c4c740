/*
 * Two static tables, built once on first call, hold one entry per code. The lookups scan them
 * linearly, actions before objects, and return copies or pointers into tables that live for the
 * whole program.
 */
#include "LinkAction.h"

namespace {

// Names are read as Latin-1; category and entry, the words the editor shows, are read as UTF-8.
LinkActionInfo action(qint32 code, const char *name, const char *category, const char *entry, int page)
{
    return {code, QString::fromLatin1(name), QString::fromUtf8(category), QString::fromUtf8(entry), page};
}

// Object codes have no editor category, entry or page, and page -1 marks that.
LinkActionInfo object(qint32 code, const char *name)
{
    return {code, QString::fromLatin1(name), {}, {}, -1};
}

} // namespace

const QList<LinkActionInfo> &LinkActions::Actions()
{
    // Page numbers follow the editor's pages, not the codes: ActLanguage (4) is page 15 and
    // ActQuitProgram (5) is page 14.
    static const QList<LinkActionInfo> table = {
        action(ActNewNode, "ActNewNode", "Navigazione", "Nuovo nodo", 10),
        action(ActJumpToNode, "ActJumpToNode", "Navigazione", "Nodo esistente", 11),
        action(ActOpenDmt, "ActOpenDmt", "Navigazione", "Altro documento", 12),
        action(ActPlayPath, "ActPlayPath", "Navigazione", "Percorso", 13),
        action(ActLanguage, "ActLanguage", "Navigazione", "Lingua", 15),
        action(ActQuitProgram, "ActQuitProgram", "Navigazione", "Uscita", 14),
        action(ActShowWindow, "ActShowWindow", "Visualizzazione", "Finestra", 20),
        action(ActTextNote, "ActTextNote", "Visualizzazione", "Nota di testo", 21),
        action(ActMemNode, "ActMemNode", "Visualizzazione", "Memorizza nodo", 22),
        action(ActFindNode, "ActFindNode", "Visualizzazione", "Ricerca nodo", 23),
        action(ActShellFile, "ActShellFile", "Visualizzazione", "Programma", 24),
        action(ActPrint, "ActPrint", "Visualizzazione", "Stampa finestra", 25),
        action(ActDelay, "ActDelay", "", "Attesa", 26),
        action(ActZoomImage, "ActZoomImage", "Immagine", "Zoom", 30),
        action(ActMoveImage, "ActMoveImage", "Immagine", "Spostamento", 31),
        action(ActPlayVideo, "ActPlayVideo", "", "Video", 50),
        action(ActAnchorText, "ActAnchorText", "Testo", "Salto a parola", 40),
        action(ActSearchText, "ActSearchText", "Testo", "Ricerca testo", 41),
        action(ActLinkURL, "ActLinkURL", "Internet", "Browser", 60),
        action(ActSendEMail, "ActSendEMail", "Internet", "Posta elettronica", 61),
        action(ActWebCommand, "ActWebCommand", "Internet", "Comandi navigazione", 63),
        action(ActPlaySound, "ActPlaySound", "Suono", "Riproduzione", 70),
        action(ActRecSound, "ActRecSound", "Suono", "Registrazione", 71),
        action(ActSpeak, "ActSpeak", "Suono", "Speak", 72),
        action(ActSetVolume, "ActSetVolume", "Suono", "Regolazione", 73),
        action(ActSwitchSound, "ActSwitchSound", "Suono", "Suoni ON/OFF", 74),
        action(ActQuestion, "ActQuestion", "", "Questionario", 80),
        action(ActListProduct, "ActListProduct", "Modulo List", "Ordina prodotto", 90),
        action(ActListOrder, "ActListOrder", "Modulo List", "Visualizza ordine", 91),
        action(ActListPrint, "ActListPrint", "Modulo List", "Stampa ordine", 92),
    };
    return table;
}

const QList<LinkActionInfo> &LinkActions::Objects()
{
    // The last two entries have empty names, so CodeOf can never return them by name.
    static const QList<LinkActionInfo> table = {
        object(ActChkQuestion, "ActChkQuestion"),
        object(ActChkUserData, "ActChkUserData"),
        object(ActChkVarStore, "ActChkVarStore"),
        object(ActChkVarDisplay, "ActChkVarDisplay"),
        object(ActTxfQuestion, "ActTxfQuestion"),
        object(ActTxfUserData, "ActTxfUserData"),
        object(ActTxfScore, "ActTxfScore"),
        object(ActTxfInternet, "ActTxfInternet"),
        object(ActTxfSpeak, "ActTxfSpeak"),
        object(ActTxtPercent, "ActTxtPercent"),
        object(ActTxfVarStore, "ActTxfVarStore"),
        object(ActTxfVarDisplay, "ActTxfVarDisplay"),
        object(ActTxfVarFormula, "ActTxfVarFormula"),
        object(ActImgImage, "ActImgImage"),
        object(ActVerifyButton, ""),
        object(ActEmptyCondition, ""),
    };
    return table;
}

namespace {
// Returns a pointer into the table, which is static, so it stays valid after the call.
const LinkActionInfo *find(const QList<LinkActionInfo> &table, qint32 code)
{
    for (const LinkActionInfo &info : table)
        if (info.code == code)
            return &info;
    return nullptr;
}
} // namespace

bool LinkActions::IsAction(qint32 code)
{
    return find(Actions(), code) != nullptr;
}

bool LinkActions::IsObject(qint32 code)
{
    return find(Objects(), code) != nullptr;
}

// Actions are searched before objects, but the two code ranges do not overlap, so the order only
// costs time. An unknown code gets a default LinkActionInfo: code -1, empty strings and page -1.
LinkActionInfo LinkActions::Info(qint32 code)
{
    if (const LinkActionInfo *info = find(Actions(), code))
        return *info;
    if (const LinkActionInfo *info = find(Objects(), code))
        return *info;
    return {};
}

QString LinkActions::Name(qint32 code)
{
    // Unknown codes and codes 100 and 1000 all give "", so an empty name does not prove the code
    // unknown.
    return Info(code).name;
}

qint32 LinkActions::CodeOf(const QString &name)
{
    // Needed because codes 100 and 1000 carry "" as name: without it, "" would match
    // ActVerifyButton and return 100.
    if (name.isEmpty())
        return -1;
    // Both tables are searched through their static references, actions first.
    for (const auto *table : {&Actions(), &Objects()})
        for (const LinkActionInfo &info : *table)
            if (info.name == name)
                return info.code;
    return -1;
}
