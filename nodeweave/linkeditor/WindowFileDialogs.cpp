/*
 * Maps window kinds to file dialog titles and filter strings. ForInsertion picks them by XeWindow
 * kind. ForShowWindow reuses the same filters through WinTypeOf and replaces only the title. The
 * image browser is the exception: it asks for a folder with no filters. Filters are
 * "description|patterns|" pairs, each ending with a bar, so pieces join by plain concatenation.
 */
#include "WindowFileDialogs.h"

#include "XeWindow.h"

namespace {

// Image formats shared by the background and image dialogs; the trailing bar lets more pairs be
// appended.
const QString kWindowImageFilters = QStringLiteral(
    "OS/2 Windows Bitmap (*.bmp)|*.bmp|Device Indep. Bitmap (*.dib)|*.dib|"
    "JFIF compliant JPEG (*.jpg;*.jif)|*.jif;*.jpg|Konica Quality Photo (*.kqp)|*.kqp|"
    "Zsoft PaintBrush (*.pcx)|*.pcx|Port. Network Graphics (*.png)|*.png|CompuServe o Windows (*.rle)|*.rle|"
    "Truevision Targa (*.tga)|*.tga|Vers. 5.0 Uncompressed (*.tif)|*.tif|");

} // namespace

WindowFileDialogs::Dialog WindowFileDialogs::ForInsertion(int kind)
{
    switch (kind) {
    case XeWindow::Background:
        // After the slide format, the first pair lists every extension offered below it, including
        // wmf and wpg.
        return {QStringLiteral("Scegli l'immagine da inserire"),
                QStringLiteral("Diapositiva Vedrova (*.ply)|*.ply|"
                               "Tutti i file |*.ply;*.bmp;*.dib;*.jif;*.jpg;*.Kqp;*.pcx;*.png;*.rle;*.tga;*.tif;*.wmf;*.wpg|")
                    + kWindowImageFilters
                    + QStringLiteral("Windows Meta File (*.wmf)|*.wmf|WordPerfect (*.wpg)|*.wpg|")};
    // Each case returns a title and one concatenated filter string; the folder member keeps its
    // default false.
    case XeWindow::Database:
        return {QStringLiteral("Scegli il database da inserire"),
                QStringLiteral("Tutti i file|*.frt;*.frl|Tabella Form (*.frt)|*.frt|Lista Form (*.frl)|*.frl|")};
    case XeWindow::Image:
        return {QStringLiteral("Scegli l'immagine da visualizzare"),
                QStringLiteral("Tutti i file|*.bmp;*.dib;*.jif;*.jpg;*.Kqp;*.pcx;*.png;*.rle;*.tga;*.tif;*.wpg|")
                    + kWindowImageFilters
                    + QStringLiteral("WordPerfect (*.wpg)|*.wpg|Windows Meta File (*.wmf)|*.wmf|Intel-DCA (*.dcx)|*.dcx|"
                                     "AutoCAD (*.dxf)|*.dxf|PostScript (*.eps)|*.eps|GEM (*.img)|*.img|"
                                     "Kodak PhotoCD (*.pcd)|*.pcd|")};
    case XeWindow::Internet:
        return {QStringLiteral("Scegli il file HTML da inserire"),
                QStringLiteral("File HTML (*.htm)|*.htm|File Acrobat (*.pdf)|*.pdf|"
                               "Microsoft Power Point (*.ppt;*.pps)|*.ppt;*.pps|Microsoft Word (*.doc)|*.doc|"
                               "Microsoft Excel (*.xls)|*.xls|Tutti i file|*.*|")};
    case XeWindow::Video:
        return {QStringLiteral("Scegli il video da inserire nel nodo"),
                QStringLiteral("Tutti i file|*.avi;*.mov;*.qt;*.mpg;*.mpv;*.mp2;*.fli;*.flc;*.wmv|"
                               "Video for Windows (*.avi)|*.avi|QuickTime for Windows (*.mov;*.qt)|*.mov;*.qt|"
                               "Video MPEG (*.mpg;*.mpv;*.mp2)|*.mpg;*.mpv;*.mp2|Windows Media Video (*.wmv)|*.wmv|"
                               "Autodesk Animator (*.fli;*.flc)|*.fli;*.flc|")};
    case XeWindow::Ole:
        return {QStringLiteral("Scegli un file da inserire come oggetto OLE"),
                QStringLiteral("Tutti i file (*.*)|*.*|File Oggetti OLE (*.ole)|*.ole|")};
    case XeWindow::Text:
        return {QStringLiteral("Scegli il testo da inserire nel nodo"),
                QStringLiteral("Tutti i file|*.atx;*.rtf;*.txt|Testo Arvendo Scribewell (*.atx)|*.atx|"
                               "Rich Text Format (*.rtf)|*.rtf|Solo testo (*.txt)|*.txt|")};
    // Any other kind gets an empty title and empty filters.
    default:
        return {};
    }
}


WindowFileDialogs::Dialog WindowFileDialogs::ForShowWindow(LinkWindowKind kind)
{
    // Filters are computed before the switch, even for Browser, which doesn't use them.
    const QString filters = ForInsertion(WinTypeOf(kind)).filters;
    switch (kind) {
    case LinkWindowKind::Image: return {QStringLiteral("Scegli l'immagine da visualizzare"), filters};
    case LinkWindowKind::Text: return {QStringLiteral("Scegli il testo da visualizzare"), filters};
    case LinkWindowKind::Video: return {QStringLiteral("Scegli il video da visualizzare"), filters};
    case LinkWindowKind::Ole: return {QStringLiteral("Scegli l'oggetto OLE da visualizzare"), filters};
    case LinkWindowKind::Database: return {QStringLiteral("Scegli il database da visualizzare"), filters};
    case LinkWindowKind::Internet: return {QStringLiteral("Scegli il file HTML da visualizzare"), filters};
    // The third member sets folder, so the browser asks for a directory rather than a file.
    case LinkWindowKind::Browser: return {QStringLiteral("Scegli la cartella da esplorare con il browser"), {}, true};
    }
    // Reached for any kind the switch doesn't name; the caller then gets an empty dialog.
    return {};
}
