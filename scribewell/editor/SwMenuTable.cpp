/*
 * Holds Scribewell's menus and bars as static tables, each built once on first use and kept for
 * the life of the program. items() is the one list of rows that find and isAvailable search
 * through XeMenuRows. openTextItems, toolBar, formatBar and bottomBar refer to rows by their
 * names, so a renamed row must be renamed in each list.
 */
#include "SwMenuTable.h"

namespace {

using namespace XeMenuRows;

// Rows come in menu order, and each row names its parent, which is listed before it: a top menu,
// or the sub row mnuFormatAlign for the four alignment items. Six top menus, mnuFile to mnuHelp,
// hold them all.
QList<XeMenuItem> buildItems()
{
    // G adds Guarded to Now; New, Open, Save, Find, Preferences, Symbol, the insert commands from
    // Immagine on and the format dialogs use it.
    const int G = Guarded | Now;
    // N is Now alone: Exit, Undo to Select all, the help items and the one-step format and insert
    // commands use it.
    const int N = Now;
    // C makes a row checkable and checked from the start; only the four bar and ruler switches of
    // Visualizza use it, while the alignment rows are checkable but start unchecked.
    const int C = Now | Checkable | Checked;
    // An item gives its name, its parent, its caption and its flags, then, where given, a shortcut
    // text and a further name; an empty shortcut, as for mnuInsertDateTime, keeps the place of
    // that name. mnuFileReturn starts Hidden; the context header says it is shown when Nodeweave
    // called the program.
    return {
        top("mnuFile", "&File"),
        item("mnuFileNew", "mnuFile", "&Nuovo...", G, "Ctrl+N", "Nuovo"),
        item("mnuFileOpen", "mnuFile", "&Apri...", G, "Ctrl+F12", "Apri"),
        item("mnuFileSave", "mnuFile", "&Salva", G, "Shift+F12", "Salva"),
        item("mnuFileSaveAs", "mnuFile", "Sal&va con nome...", G),
        sep("mnuFileSep0", "mnuFile"),
        item("mnuFilePrinter", "mnuFile", "&Imposta stampante...", G),
        item("mnuFilePrint", "mnuFile", "Stam&pa", G, "Ctrl+P", "Stampa"),
        sep("mnuFileSep1", "mnuFile"),
        item("mnuFileReturn", "mnuFile", "&Ritorna ad Arvendo Nodeweave", N | Hidden, "Ctrl+R"),
        item("mnuFileExit", "mnuFile", "&Esci", N),

        top("mnuEdit", "&Modifica"),
        item("mnuEditUndo", "mnuEdit", "&Annulla", N, "Ctrl+Z", "Annulla"),
        sep("mnuEditSep0", "mnuEdit"),
        item("mnuEditCut", "mnuEdit", "&Taglia", N, "Ctrl+X", "Taglia"),
        item("mnuEditCopy", "mnuEdit", "&Copia", N, "Ctrl+C", "Copia"),
        item("mnuEditPaste", "mnuEdit", "&Incolla", N, "Ctrl+V", "Incolla"),
        sep("mnuEditSep1", "mnuEdit"),
        item("mnuEditSelectAll", "mnuEdit", "Sele&ziona tutto", N),
        sep("mnuEditSep2", "mnuEdit"),
        item("mnuEditFind", "mnuEdit", "T&rova", G, "Ctrl+F", "Trova"),
        item("mnuEditFindNext", "mnuEdit", "Tro&va successivo", G, "F3"),

        top("mnuView", "&Visualizza"),
        item("mnuViewPreferences", "mnuView", "&Preferenze...", G, "Ctrl+J"),
        sep("mnuViewSep0", "mnuView"),
        item("mnuViewToolBar", "mnuView", "&Barra degli strumenti", C),
        item("mnuViewFormatBar", "mnuView", "Barra di &formattazione", C),
        item("mnuViewRuler", "mnuView", "&Righello", C),
        item("mnuViewStatusBar", "mnuView", "Barra di &Stato", C),

        top("mnuInsert", "Inseris&ci"),
        item("mnuInsertPageBreak", "mnuInsert", "&Interruzione di pagina  ", N),
        item("mnuInsertDateTime", "mnuInsert", "&Data e ora...", N, "", "DataeOra"),
        item("mnuInsertSymbol", "mnuInsert", "&Simbolo...", G),
        sep("mnuInsertSep0", "mnuInsert"),
        item("mnuInsertImage", "mnuInsert", "Imma&gine", G, "", "Immagine"),
        item("mnuInsertText", "mnuInsert", "&Testo", G, "Ctrl+T", "TestoDaFile"),
        item("mnuInsertOle", "mnuInsert", "&Oggetto OLE...", G, "", "OggettoOLE"),
        item("mnuInsertFormula", "mnuInsert", "&Formula...", G, "", "Formula"),

        top("mnuFormat", "F&ormato"),
        item("mnuFormatFont", "mnuFormat", "&Carattere...", G, "F2", "Carattere"),
        item("mnuFormatParagraph", "mnuFormat", "Paragra&fo...", G, "", "Paragrafo"),
        sub("mnuFormatAlign", "mnuFormat", "&Allineamento"),
        item("mnuFormatAlignLeft", "mnuFormatAlign", "&Sinistra", N | Checkable),
        item("mnuFormatAlignCenter", "mnuFormatAlign", "&Centrato", N | Checkable),
        item("mnuFormatAlignRight", "mnuFormatAlign", "&Destra", N | Checkable),
        item("mnuFormatAlignJustify", "mnuFormatAlign", "&Giustificato", N | Checkable),
        item("mnuFormatShadow", "mnuFormat", "Colore/&Ombra...", G, "", "ColoreFont"),
        item("mnuFormatUnderline", "mnuFormat", "&Sottolineatura...", G),
        sep("mnuFormatSep0", "mnuFormat"),
        item("mnuFormatGrow", "mnuFormat", "&Ingrandisci font", N, "", "IngrandisciFont"),
        item("mnuFormatShrink", "mnuFormat", "&Riduci font", N, "", "RiduciFont"),
        sep("mnuFormatSep1", "mnuFormat"),
        item("mnuFormatCase", "mnuFormat", "&Maiuscole/minuscole", G, "", "Maiuscole-Minuscole"),
        item("mnuFormatClear", "mnuFormat", "&Togli attributi", N),

        top("mnuHelp", "&?"),
        item("mnuHelpIndex", "mnuHelp", "&Sommario", N, "F1", "Sommario"),
        item("mnuHelpSearch", "mnuHelp", "&Cerca argomento...", N),
        sep("mnuHelpSep0", "mnuHelp"),
        item("mnuHelpWeb", "mnuHelp", "Arvendo sul &Web...", N, "", "Web"),
        item("mnuHelpSupport", "mnuHelp", "&Supporto tecnico...", N),
        sep("mnuHelpSep1", "mnuHelp"),
        item("mnuHelpAbout", "mnuHelp", "&Informazioni su Arvendo Scribewell", N),
    };
}

} // namespace

const QList<XeMenuItem> &SwMenuTable::items()
{
    // A function-local static: built on the first call, only once even with several threads, and
    // the reference stays valid to the end of the program.
    static const QList<XeMenuItem> table = buildItems();
    return table;
}

const XeMenuItem *SwMenuTable::find(const QString &name)
{
    return XeMenuRows::find(items(), name);
}

bool SwMenuTable::isAvailable(const QString &name)
{
    return XeMenuRows::isAvailable(items(), name);
}

const QStringList &SwMenuTable::openTextItems()
{
    // Lists the File rows from Salva to the separator before Ritorna, and the four menus Modifica
    // to F&ormato; Nuovo, Apri, Ritorna, Esci and the help menu are not listed.
    static const QStringList names = {
        QStringLiteral("mnuFileSave"), QStringLiteral("mnuFileSaveAs"), QStringLiteral("mnuFileSep0"),
        QStringLiteral("mnuFilePrinter"), QStringLiteral("mnuFilePrint"), QStringLiteral("mnuFileSep1"),
        QStringLiteral("mnuEdit"), QStringLiteral("mnuView"), QStringLiteral("mnuInsert"), QStringLiteral("mnuFormat")};
    return names;
}

const QList<XeToolButton> &SwMenuTable::toolBar()
{
    // Each button gives its position on the bar, a key, a text and the row it is tied to, and
    // every row named is in items(); positions 4, 6, 11 and 13 have no button here.
    static const QList<XeToolButton> buttons = {
        {1, QStringLiteral("Nuovo"), QStringLiteral("Nuovo"), QStringLiteral("mnuFileNew")},
        {2, QStringLiteral("Apri"), QStringLiteral("Apri"), QStringLiteral("mnuFileOpen")},
        {3, QStringLiteral("Salva"), QStringLiteral("Salva"), QStringLiteral("mnuFileSave")},
        {5, QStringLiteral("Stampa"), QStringLiteral("Stampa"), QStringLiteral("mnuFilePrint")},
        {7, QStringLiteral("Taglia"), QStringLiteral("Taglia"), QStringLiteral("mnuEditCut")},
        {8, QStringLiteral("Copia"), QStringLiteral("Copia"), QStringLiteral("mnuEditCopy")},
        {9, QStringLiteral("Incolla"), QStringLiteral("Incolla"), QStringLiteral("mnuEditPaste")},
        {10, QStringLiteral("Annulla"), QStringLiteral("Annulla"), QStringLiteral("mnuEditUndo")},
        {12, QStringLiteral("Trova"), QStringLiteral("Trova"), QStringLiteral("mnuEditFind")},
        {14, QStringLiteral("DataeOra"), QStringLiteral("Data/Ora"), QStringLiteral("mnuInsertDateTime")},
        {15, QStringLiteral("Immagine"), QStringLiteral("Immagine"), QStringLiteral("mnuInsertImage")},
        {16, QStringLiteral("TestoDaFile"), QStringLiteral("Testo"), QStringLiteral("mnuInsertText")},
        {17, QStringLiteral("OggettoOLE"), QStringLiteral("Oggetto OLE"), QStringLiteral("mnuInsertOle")},
        {18, QStringLiteral("Formula"), QStringLiteral("Formula"), QStringLiteral("mnuInsertFormula")},
    };
    return buttons;
}

// The fmt names of the first seven buttons are not rows of items(); the last four name the rows of
// the Allineamento submenu. Positions 7 and 10 are not used.
const QList<XeToolButton> &SwMenuTable::formatBar()
{
    // Button 1 is the place of the font lists.
    static const QList<XeToolButton> buttons = {
        {2, QStringLiteral("Grassetto"), QStringLiteral("Grassetto"), QStringLiteral("fmtBold")},
        {3, QStringLiteral("Italico"), QStringLiteral("Corsivo"), QStringLiteral("fmtItalic")},
        {4, QStringLiteral("Sottolineato"), QStringLiteral("Sottolineato"), QStringLiteral("fmtUnderline")},
        {5, QStringLiteral("Ombrato"), QStringLiteral("Ombreggiato"), QStringLiteral("fmtShadow")},
        {6, QStringLiteral("ColoreFont"), QStringLiteral("Colore carattere"), QStringLiteral("fmtColor")},
        {8, QStringLiteral("Apice"), QStringLiteral("Apice"), QStringLiteral("fmtSuperscript")},
        {9, QStringLiteral("Pedice"), QStringLiteral("Pedice"), QStringLiteral("fmtSubscript")},
        {11, QStringLiteral("AllSinistra"), QStringLiteral("Allinea a sinistra"), QStringLiteral("mnuFormatAlignLeft")},
        {12, QStringLiteral("AllCentrato"), QStringLiteral("Centra"), QStringLiteral("mnuFormatAlignCenter")},
        {13, QStringLiteral("AllDestra"), QStringLiteral("Allinea a destra"), QStringLiteral("mnuFormatAlignRight")},
        {14, QStringLiteral("AllGiustificato"), QStringLiteral("Giustifica"), QStringLiteral("mnuFormatAlignJustify")},
    };
    return buttons;
}

const QList<XeToolButton> &SwMenuTable::bottomBar()
{
    // A single button, tied to the help index row.
    static const QList<XeToolButton> buttons = {
        {1, QStringLiteral("Help"), QStringLiteral("Sommario"), QStringLiteral("mnuHelpIndex")},
    };
    return buttons;
}
