#include "XeHelp.h"

#include "ui/UiServices.h"
#include "XeUtility.h"

#include <QUrl>

QString XeHelp::pagePath(const QString &installPath, const QString &program, Mode mode)
{
    const QString folder = XeUtility::TrailingBackslash(installPath, false) + QStringLiteral("Help/") + program.toLower();
    return folder + (mode == Mode::Search ? QStringLiteral("/argomenti.html") : QStringLiteral("/index.html"));
}

bool XeHelp::Show(UiServices &ui, const QString &title, const QString &installPath, const QString &program, Mode mode)
{
    QString page = pagePath(installPath, program, mode);
    if (!XeUtility::FileExists(page) && mode == Mode::Search)
        page = pagePath(installPath, program, Mode::Contents);
    if (!XeUtility::FileExists(page)) {
        ui.showMessage(MessageIcon::Error, title, page + QStringLiteral("\n\nFile della guida non trovato."));
        return false;
    }
    if (!ui.openUrl(QUrl::fromLocalFile(page))) {
        ui.showMessage(MessageIcon::Error, title, page + QStringLiteral("\n\nImpossibile aprire la guida."));
        return false;
    }
    return true;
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
