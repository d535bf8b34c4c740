/*
 * Holds the editor's menu rows and toolbar button lists as constant static data, each built on
 * first use and shared after that. buildItems lists the rows in the order written: top menus,
 * their items, separators and submenus, each row naming its parent, followed by rows that are only
 * commands with no menu place. The lookups hand the whole row table to the XeMenuRows helpers.
 * Each toolbar list pairs a position with an image name, a label and the name of the row or
 * command it stands for, so rows and buttons meet only by name.
 */
#include "NwMenuTable.h"

namespace {

using namespace XeMenuRows;

// Each row names its parent by name, and every parent appears above the rows that name it. A
// submenu such as mnuEditDelete comes before its own items, and separators carry their parent too.
// Names do not always begin with the parent's name: mnuFormatAlignVertDistribute sits under
// mnuFormatDistribute, and mnuFormatDimToGrid under mnuFormatDimension. Find a row's menu by its
// parent argument, not by its name.
QList<XeMenuItem> buildItems()
{
    // G shortens Guarded, and flags combine with |; the command rows spell Guarded out. Later
    // appears on only three rows: mnuViewMap, mnuViewLocalMap and mnuButtonStyle. Several rows,
    // such as mnuWinOptBackgcolor and mnuWinBrowser, carry no flag at all.
    const int G = Guarded;
    // An item takes a name, a parent, a caption and flags, then an optional shortcut and image
    // name. An & before a letter in a caption is the usual access-key mark. No two rows here share
    // a shortcut. Only mnuViewButtonsbar and mnuViewStatusbar start Checked. The image name is the
    // one the toolbar lists below repeat, e.g. "Nuovo" on mnuFileNew and on the main toolbar's
    // first button. The last six rows are commands with no parent and no caption, and the palette,
    // navigation and bottom bars name them.
    return {
        top("mnuFile", "&File"),
        item("mnuFileNew", "mnuFile", "&Nuovo", Now | G, "Ctrl+N", "Nuovo"),
        item("mnuFileOpen", "mnuFile", "&Apri...", Now | G, "Ctrl+F12", "Apri"),
        item("mnuFileOpenModel", "mnuFile", "Apri &modello...", Now | G),
        item("mnuFileSave", "mnuFile", "&Salva", Now | G, "Shift+F12", "Salva"),
        item("mnuFileSaveAs", "mnuFile", "Sal&va come...", Now | G),
        sep("mnuFileSep0", "mnuFile"),
        item("mnuFileInfo", "mnuFile", "&Proprietà documento...", Now),
        sep("mnuFileSep1", "mnuFile"),
        item("mnuFilePrinter", "mnuFile", "&Imposta stampante...", G),
        item("mnuFilePrintWin", "mnuFile", "Stampa &finestra del nodo...", G),
        item("mnuFilePrintNodes", "mnuFile", "Stampa nodi del &documento...", G, "", "Stampa"),
        sep("mnuFileSep2", "mnuFile"),
        item("mnuFilePlayer", "mnuFile", "&Lettore", Now | G, "F4", "Lettore"),
        sep("mnuFileSep3", "mnuFile"),
        item("mnuFileExit", "mnuFile", "&Esci", Now | G),

        top("mnuEdit", "&Modifica"),
        item("mnuEditUndo", "mnuEdit", "&Annulla", Now | G, "Ctrl+Z", "Annulla"),
        sep("mnuEditSep0", "mnuEdit"),
        item("mnuEditCut", "mnuEdit", "&Taglia", Now | G, "Ctrl+X", "Taglia"),
        item("mnuEditCopy", "mnuEdit", "&Copia", Now | G, "Ctrl+C", "Copia"),
        item("mnuEditPaste", "mnuEdit", "&Incolla", Now | G, "Ctrl+V", "Incolla"),
        item("mnuEditDeleteObject", "mnuEdit", "&Elimina", Now | G, "Del"),
        sub("mnuEditDelete", "mnuEdit", "E&limina"),
        item("mnuEditDeleteAll", "mnuEditDelete", "&Tutto", Now | G),
        item("mnuEditDeleteSound", "mnuEditDelete", "&Suono", Now | G),
        sep("mnuEditSep1", "mnuEdit"),
        item("mnuEditCopyNode", "mnuEdit", "Co&pia nodo", Now),
        sub("mnuEditPastenode", "mnuEdit", "Incolla &nodo"),
        item("mnuEditPastenodeAll", "mnuEditPastenode", "&Tutto", Now),
        item("mnuEditPastenodeWindows", "mnuEditPastenode", "Solo &finestre", Now),
        item("mnuEditPastenodeLinks", "mnuEditPastenode", "Solo &collegamenti", Now | G),
        sep("mnuEditSep2", "mnuEdit"),
        item("mnuEditReduceImage", "mnuEdit", "Ottimi&zza Immagine", Now | G, "F6", "OttimizzaImg"),
        item("mnuEditGraphEditor", "mnuEdit", "Richiama l'editor &grafico", Now | G, "", "EditorGrafico"),
        sep("mnuEditSep3", "mnuEdit"),
        item("mnuEditCallshow", "mnuEdit", "Richiama Arvendo &Vedrova", Now | G, "", "ModificaDiapo"),
        item("mnuEditCalltext", "mnuEdit", "Richiama Arvendo Scribewell", Now | G, "", "ModificaTesto"),

        top("mnuFormat", "F&ormato"),
        sub("mnuFormatAlign", "mnuFormat", "&Allinea"),
        item("mnuFormatAlignLeft", "mnuFormatAlign", "A &sinistra", Now, "", "Sinistra"),
        item("mnuFormatAlignVertical", "mnuFormatAlign", "Al c&entro", Now, "", "Centro"),
        item("mnuFormatAlignRigth", "mnuFormatAlign", "A &destra", Now, "", "Destra"),
        sep("mnuFormatAlignSep0", "mnuFormatAlign"),
        item("mnuFormatAlignTop", "mnuFormatAlign", "In &alto", Now, "", "Alto"),
        item("mnuFormatAlignHorizontal", "mnuFormatAlign", "A &metà", Now, "", "Mezzo"),
        item("mnuFormatAlignBottom", "mnuFormatAlign", "In &basso", Now, "", "Basso"),
        sep("mnuFormatAlignSep1", "mnuFormatAlign"),
        item("mnuFormatAlignGrid", "mnuFormatAlign", "Alla &griglia", Now, "", "Griglia"),
        sub("mnuFormatDimension", "mnuFormat", "&Dimensioni"),
        item("mnuFormatDimensionWidth", "mnuFormatDimension", "Stessa &larghezza", Now, "", "DimLarghezza"),
        item("mnuFormatDimensionHeight", "mnuFormatDimension", "Stessa &altezza", Now, "", "DimAltezza"),
        item("mnuFormatDimensionBoth", "mnuFormatDimension", "&Entrambe", Now, "", "DimEntrambi"),
        item("mnuFormatDimToGrid", "mnuFormatDimension", "Adatta alla &griglia", Now, "", "DimGriglia"),
        sub("mnuFormatDistribute", "mnuFormat", "Dis&tribuisci"),
        item("mnuFormatAlignVertDistribute", "mnuFormatDistribute", "&Verticalmente", Now, "", "DistribVerticale"),
        item("mnuFormatAlignHorizDistribute", "mnuFormatDistribute", "&Orizzontalmente", Now, "", "DistribOrizzontale"),
        sub("mnuFormatCenter", "mnuFormat", "&Centra nella finestra"),
        item("mnuFormatAlignCenterInFormHoriz", "mnuFormatCenter", "In &orizzontale", Now, "", "CentraOriz"),
        item("mnuFormatAlignCenterInFormVert", "mnuFormatCenter", "In &verticale", Now, "", "CentraVert"),

        top("mnuInsert", "&Inserisci"),
        item("mnuInsertBackg", "mnuInsert", "&Sfondo...", Now | G, "", "Sfondo"),
        item("mnuInsertImage", "mnuInsert", "&Immagine...", Now | G, "", "Immagine"),
        item("mnuInsertText", "mnuInsert", "&Testo...", Now | G, "", "TestoDaFile"),
        item("mnuInsertMovie", "mnuInsert", "&Video...", Now | G, "", "Video"),
        item("mnuInsertOle", "mnuInsert", "&Oggetto OLE...", Now | G, "", "OggettoOLE"),
        item("mnuInsertDatabase", "mnuInsert", "&Database...", Now | G, "", "Database"),
        item("mnuInsertInternet", "mnuInsert", "I&nternet...", Now | G, "", "Internet"),
        item("mnuInsertBrowser", "mnuInsert", "&Browser immagini...", Now | G, "", "Browser"),
        sep("mnuInsertSep0", "mnuInsert"),
        item("mnuInsertField", "mnuInsert", "C&ampo...", G, "", "CampoTesto"),
        item("mnuInsertImageFiled", "mnuInsert", "Campo i&mmagine...", G | Hidden),
        item("mnuInsertTestButton", "mnuInsert", "Tasto sc&elta...", G, "", "TastoScelta"),
        item("mnuInsertSound", "mnuInsert", "S&uono...", Now | G, "", "Suono"),
        sep("mnuInsertSep1", "mnuInsert"),
        item("mnuInsertLink", "mnuInsert", "&Collegamento...", Now | G, "Ctrl+L", "Collegamento"),

        top("mnuView", "&Visualizza"),
        item("mnuViewButtonsbar", "mnuView", "Barra &strumenti", Now | Checkable | Checked),
        item("mnuViewStatusbar", "mnuView", "Barra di s&tato", Now | Checkable | Checked),
        item("mnuViewToolbar", "mnuView", "&Pulsantiera", Now | Checkable),
        item("mnuViewFavorites", "mnuView", "Pulsanti p&referiti", Now | Checkable),
        sep("mnuViewSep0", "mnuView"),
        item("mnuViewLanguage", "mnuView", "&Lingua...", G),
        item("mnuViewNodeinfo", "mnuView", "&Informazioni sul nodo...", G, "", "Info"),
        sep("mnuViewSep1", "mnuView"),
        item("mnuViewMap", "mnuView", "&Mappa del documento", Later, "", "Mappa"),
        item("mnuViewLocalMap", "mnuView", "Mappa &locale del nodo", Later, "Ctrl+M", "MappaLocale"),
        item("mnuViewFileman", "mnuView", "Finestra &Gestione File...", Now | G, "", "Gestione"),

        top("mnuWin", "&Finestra"),
        item("mnuWinPosition", "mnuWin", "&Posiziona/Dimensiona finestre", Now | Checkable, "F2"),
        sep("mnuWinSep0", "mnuWin"),
        item("mnuWinOrder", "mnuWin", "&Ordine...", Now | G, "", "Ordine"),
        item("mnuWinSize", "mnuWin", "&Dimensioni...", Now | G, "", "Dimensioni"),
        item("mnuWinOptBorder", "mnuWin", "&Bordo...", Now | G, "", "Bordo"),
        item("mnuWinEffects", "mnuWin", "&Effetto...", Now | G, "", "Effetto"),
        sub("mnuWinOpt", "mnuWin", "O&pzioni"),
        item("mnuWinOptLockorder", "mnuWinOpt", "&Blocca ordine", Checkable),
        item("mnuWinOptBackgcolor", "mnuWinOpt", "&Colore del fondo..."),
        item("mnuWinOptTransparent", "mnuWinOpt", "&Sfondo trasparente", Now | Checkable),
        sub("mnuWinOptScrollbars", "mnuWin", "&Barre di scorrimento"),
        item("mnuWinOptScrollbarsNone", "mnuWinOptScrollbars", "&Nessuna", Now | G | Checkable),
        item("mnuWinOptScrollbarsHoriz", "mnuWinOptScrollbars", "&Orizzontale", Now | G | Checkable),
        item("mnuWinOptScrollbarsVert", "mnuWinOptScrollbars", "&Verticale", Now | G | Checkable),
        item("mnuWinOptScrollbarsBoth", "mnuWinOptScrollbars", "Entr&ambe", Now | G | Checkable),
        sep("mnuWinOptScrollbarsSep0", "mnuWinOptScrollbars"),
        item("mnuWinOptScrollbarsPropH", "mnuWinOptScrollbars", "P&roprietà barra orizzontale"),
        item("mnuWinOptScrollbarsPropV", "mnuWinOptScrollbars", "&Proprietà barra verticale"),
        sub("mnuWinImageMode", "mnuWin", "&Modalità immagine"),
        item("mnuWinImageModeButtons", "mnuWinImageMode", "&Pulsanti", Now | G | Checkable),
        item("mnuWinImageModeZoom", "mnuWinImageMode", "&Zoom", Now | G | Checkable),
        item("mnuWinVideo", "mnuWin", "&Video...", Now),
        item("mnuWinZoom", "mnuWin", "&Zoom...", Now, "", "Zoom"),
        item("mnuWinBrowser", "mnuWin", "Stile &riquadri..."),
        item("mnuWinBrowserCaption", "mnuWin", "Modifica descri&zione", G),
        item("mnuWinEditLink", "mnuWin", "Modifica &collegamento...", Now | G),

        top("mnuButton", "&Pulsante", true),
        item("mnuButtonOrder", "mnuButton", "&Ordine...", Now | G),
        item("mnuButtonSize", "mnuButton", "&Dimensioni...", Now | G),
        item("mnuButtonBorder", "mnuButton", "&Bordo...", Now | G),
        item("mnuButtonEffect", "mnuButton", "&Effetto...", Now | G),
        item("mnuButtonObject", "mnuButton", "&Impostazione...", Now),
        item("mnuButtonLink", "mnuButton", "&Collegamento...", Now),
        item("mnuButtonStyle", "mnuButton", "&Stile...", Later, "Ctrl+G"),

        top("mnuOpt", "&Opzioni"),
        item("mnuOptPreferencies", "mnuOpt", "&Preferenze...", Now | G),
        item("mnuOptDocPref", "mnuOpt", "Impostazioni &documento...", G, "F11"),
        item("mnuOptNodePref", "mnuOpt", "Impostazioni &nodo...", Now | G, "F12"),
        sep("mnuOptSep0", "mnuOpt"),
        item("mnuOptJumptonode", "mnuOpt", "&Vai al nodo", Now | G, "F9", "SaltaAlNodo"),
        item("mnuOptStorePath", "mnuOpt", "&Avvia registrazione", Now | G),
        item("mnuOptEditPath", "mnuOpt", "&Modifica percorso...", Now | G),
        sep("mnuOptSep1", "mnuOpt"),
        item("mnuOptNotepad", "mnuOpt", "Blocco &note", Now),

        top("mnuHelp", "&?"),
        item("mnuHelpIndex", "mnuHelp", "&Sommario", Now, "F1", "Sommario"),
        item("mnuHelpSearch", "mnuHelp", "Cerca &argomento", Now),
        sep("mnuHelpSep0", "mnuHelp"),
        item("mnuHelpWeb", "mnuHelp", "Arvendo sul &Web...", Now, "", "Web"),
        item("mnuHelpMailTo", "mnuHelp", "&Supporto tecnico...", Now),
        sep("mnuHelpSep1", "mnuHelp"),
        item("mnuHelpAbout", "mnuHelp", "Informazioni su Arvendo Nodeweave", Now),

        command("paletteWork", Now),
        command("paletteMove", Now),
        command("moveArea", Now),
        command("navFirstNode", Now | Guarded),
        command("navPreviousSection", Now | Guarded),
        command("navPreviousNode", Now | Guarded),
    };
}

} // namespace

// items() is the one source that every lookup here reads. The table is const, so it never changes
// after it is built.
const QList<XeMenuItem> &NwMenuTable::items()
{
    // A function-local static: C++ builds it once, on the first call, even when several threads
    // call at the same time. Every caller then shares the same list, so the returned reference
    // stays valid for the rest of the program. The toolbar lists below follow the same pattern.
    static const QList<XeMenuItem> table = buildItems();
    return table;
}

// Searches the whole row table by name through XeMenuRows. Command rows sit in the same table, so
// names such as navFirstNode are searched as well.
const XeMenuItem *NwMenuTable::find(const QString &name)
{
    return XeMenuRows::find(items(), name);
}

// Hands the whole table and the name to XeMenuRows::isAvailable; this table adds no rule of its
// own.
bool NwMenuTable::isAvailable(const QString &name)
{
    return XeMenuRows::isAvailable(items(), name);
}

// Every name here is a row of buildItems. The list covers single File rows, the File separators
// Sep0 to Sep2, and six whole top menus: Edit, Format, Insert, View, Window and Options. Left out
// are the File rows New, Open, Open model, the separator before Exit and Exit, as well as the
// Button and ? menus.
const QStringList &NwMenuTable::fullMenuItems()
{
    static const QStringList names = {
        QStringLiteral("mnuFileSave"), QStringLiteral("mnuFileSaveAs"), QStringLiteral("mnuFilePrinter"),
        QStringLiteral("mnuFilePrintWin"), QStringLiteral("mnuFilePrintNodes"), QStringLiteral("mnuFileSep0"),
        QStringLiteral("mnuFileInfo"), QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2"),
        QStringLiteral("mnuFilePlayer"), QStringLiteral("mnuEdit"), QStringLiteral("mnuFormat"),
        QStringLiteral("mnuInsert"), QStringLiteral("mnuView"), QStringLiteral("mnuWin"), QStringLiteral("mnuOpt")};
    return names;
}

// Entries are a position, an image name, a label and a target row. Every image name here equals
// the image name its row carries, e.g. "SaltaAlNodo" on mnuOptJumptonode. Positions run from 1 to
// 17, with 4, 8, 11 and 16 unused.
const QList<XeToolButton> &NwMenuTable::mainToolBar()
{
    static const QList<XeToolButton> buttons = {
        {1, QStringLiteral("Nuovo"), QStringLiteral("Nuovo"), QStringLiteral("mnuFileNew")},
        {2, QStringLiteral("Apri"), QStringLiteral("Apri"), QStringLiteral("mnuFileOpen")},
        {3, QStringLiteral("Salva"), QStringLiteral("Salva"), QStringLiteral("mnuFileSave")},
        {5, QStringLiteral("Info"), QStringLiteral("Informazioni"), QStringLiteral("mnuViewNodeinfo")},
        {6, QStringLiteral("EditorGrafico"), QStringLiteral("Editor Grafico"), QStringLiteral("mnuEditGraphEditor")},
        {7, QStringLiteral("OttimizzaImg"), QStringLiteral("Ottimizza Immagine"), QStringLiteral("mnuEditReduceImage")},
        {9, QStringLiteral("ModificaDiapo"), QStringLiteral("Richiama Vedrova"), QStringLiteral("mnuEditCallshow")},
        {10, QStringLiteral("ModificaTesto"), QStringLiteral("Richiama Scribewell"), QStringLiteral("mnuEditCalltext")},
        {12, QStringLiteral("SaltaAlNodo"), QStringLiteral("Vai al nodo"), QStringLiteral("mnuOptJumptonode")},
        {13, QStringLiteral("Mappa"), QStringLiteral("Mappa del documento"), QStringLiteral("mnuViewMap")},
        {14, QStringLiteral("MappaLocale"), QStringLiteral("Mappa locale del nodo"), QStringLiteral("mnuViewLocalMap")},
        {15, QStringLiteral("Gestione"), QStringLiteral("Gestione file"), QStringLiteral("mnuViewFileman")},
        {17, QStringLiteral("Lettore"), QStringLiteral("Modalità Lettore"), QStringLiteral("mnuFilePlayer")},
    };
    return buttons;
}

int NwMenuTable::mainToolBarLength()
{
    // Returns the last entry's position, not the entry count: 17 here, against 13 entries. It
    // needs the list to be non-empty and in rising order, which the table above is.
    return mainToolBar().last().index;
}

const QList<XeToolButton> &NwMenuTable::navigationBar()
{
    // Positions start at 2. Each button targets one of the command rows at the end of buildItems,
    // all of them flagged Now | Guarded.
    static const QList<XeToolButton> buttons = {
        {2, QStringLiteral("Inizio"), QStringLiteral("Vai al primo nodo"), QStringLiteral("navFirstNode")},
        {3, QStringLiteral("CapoversoPrec"), QStringLiteral("Vai al capoverso precedente"), QStringLiteral("navPreviousSection")},
        {4, QStringLiteral("NodoPrec"), QStringLiteral("Vai al nodo precedente"), QStringLiteral("navPreviousNode")},
    };
    return buttons;
}

const QList<XeToolButton> &NwMenuTable::bottomBar()
{
    // moveArea is a command row. mnuHelpIndex is the first item of the ? menu and the row that
    // carries the F1 shortcut.
    static const QList<XeToolButton> buttons = {
        {1, QStringLiteral("FinestraSuGiu"), QStringLiteral("Spostamento area"), QStringLiteral("moveArea")},
        {2, QStringLiteral("Help"), QStringLiteral("Sommario"), QStringLiteral("mnuHelpIndex")},
    };
    return buttons;
}

const QList<XeToolButton> &NwMenuTable::insertPalette()
{
    // Two command rows, paletteWork and paletteMove, come first. After them comes every Insert row
    // except the hidden mnuInsertImageFiled and the separators, in menu order, each with the image
    // name its row carries. Positions 3, 12 and 15 are unused.
    static const QList<XeToolButton> buttons = {
        {1, QStringLiteral("ModoLavoro"), QStringLiteral("Modalità Lavoro"), QStringLiteral("paletteWork")},
        {2, QStringLiteral("ModoSpostamento"), QStringLiteral("Modalità Spostamento"), QStringLiteral("paletteMove")},
        {4, QStringLiteral("Sfondo"), QStringLiteral("Inserisci Sfondo"), QStringLiteral("mnuInsertBackg")},
        {5, QStringLiteral("Immagine"), QStringLiteral("Inserisci Immagine"), QStringLiteral("mnuInsertImage")},
        {6, QStringLiteral("TestoDaFile"), QStringLiteral("Inserisci Testo"), QStringLiteral("mnuInsertText")},
        {7, QStringLiteral("Video"), QStringLiteral("Inserisci Video"), QStringLiteral("mnuInsertMovie")},
        {8, QStringLiteral("OggettoOLE"), QStringLiteral("Inserisci Oggetto OLE"), QStringLiteral("mnuInsertOle")},
        {9, QStringLiteral("Database"), QStringLiteral("Inserisci Database"), QStringLiteral("mnuInsertDatabase")},
        {10, QStringLiteral("Internet"), QStringLiteral("Inserisci Internet"), QStringLiteral("mnuInsertInternet")},
        {11, QStringLiteral("Browser"), QStringLiteral("Inserisci Browser immagini"), QStringLiteral("mnuInsertBrowser")},
        {13, QStringLiteral("CampoTesto"), QStringLiteral("Inserisci Campo"), QStringLiteral("mnuInsertField")},
        {14, QStringLiteral("TastoScelta"), QStringLiteral("Inserisci Tasto Scelta"), QStringLiteral("mnuInsertTestButton")},
        {16, QStringLiteral("Suono"), QStringLiteral("Inserisci Suono"), QStringLiteral("mnuInsertSound")},
        {17, QStringLiteral("Collegamento"), QStringLiteral("Inserisci Collegamento"), QStringLiteral("mnuInsertLink")},
    };
    return buttons;
}
