/*
 * Builds help page paths under the installation's Help folder and opens them as local file URLs
 * through the UI services. Show and ShowTopic fall back to the contents page when the preferred
 * page file is missing. openHelpPage reports a missing file or a failed open to the user, then
 * returns false. OpenWeb and OpenSupport open the fixed addresses, also reporting a failure.
 */
#include "XeHelp.h"

#include "ui/UiServices.h"
#include "XeUtility.h"

#include <QUrl>

namespace {

QString helpFolder(const QString &installPath, const QString &program)
{
    // The program name is lower-cased, so "Lettore" and "lettore" use the same folder.
    return XeUtility::TrailingBackslash(installPath, false) + QStringLiteral("Help/") + program.toLower();
}

bool openHelpPage(UiServices &ui, const QString &title, const QString &page)
{
    // The file is checked first so that a missing page gets its own message instead of a browser
    // error.
    if (!XeUtility::FileExists(page)) {
        ui.showMessage(MessageIcon::Error, title, page + QStringLiteral("\n\nFile della guida non trovato."));
        return false;
    }
    // fromLocalFile turns the path into a file URL, so spaces and other special characters in the
    // path are encoded.
    if (!ui.openUrl(QUrl::fromLocalFile(page))) {
        ui.showMessage(MessageIcon::Error, title, page + QStringLiteral("\n\nImpossibile aprire la guida."));
        return false;
    }
    return true;
}

} // namespace

QString XeHelp::pagePath(const QString &installPath, const QString &program, Mode mode)
{
    return helpFolder(installPath, program)
           + (mode == Mode::Search ? QStringLiteral("/argomenti.html") : QStringLiteral("/index.html"));
}

bool XeHelp::Show(UiServices &ui, const QString &title, const QString &installPath, const QString &program, Mode mode)
{
    QString page = pagePath(installPath, program, mode);
    // Only Search falls back; a missing contents page goes straight to the error message.
    if (!XeUtility::FileExists(page) && mode == Mode::Search)
        page = pagePath(installPath, program, Mode::Contents);
    return openHelpPage(ui, title, page);
}

QString XeHelp::topicPath(const QString &installPath, const QString &program, int topic)
{
    return helpFolder(installPath, program) + QStringLiteral("/argomento-%1.html").arg(topic);
}

bool XeHelp::ShowTopic(UiServices &ui, const QString &title, const QString &installPath, const QString &program,
                       int topic)
{
    QString page = topicPath(installPath, program, topic);
    // A topic without a page opens the contents page, which openHelpPage reports if it is missing
    // too.
    if (!XeUtility::FileExists(page))
        page = pagePath(installPath, program, Mode::Contents);
    return openHelpPage(ui, title, page);
}

bool XeHelp::OpenWeb(UiServices &ui, const QString &title)
{
    if (ui.openUrl(kWebAddress))
        return true;
    ui.showMessage(MessageIcon::Error, title, QStringLiteral("Impossibile avviare il browser Internet."));
    return false;
}

bool XeHelp::OpenSupport(UiServices &ui, const QString &title)
{
    if (ui.openUrl(kSupportAddress))
        return true;
    ui.showMessage(MessageIcon::Error, title,
                   QStringLiteral("Impossibile avviare il programma per scrivere messaggi di posta elettronica."));
    return false;
}
