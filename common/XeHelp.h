#pragma once
// The suite's help: HTML pages in the "Help" folder of the installation,
// one folder per program, opened with the desktop's browser.

#include <QString>
#include <QUrl>

class UiServices;

namespace XeHelp {

enum class Mode { Contents, Search };

// <installPath>/Help/<program>/index.html, or argomenti.html for Search.
QString pagePath(const QString &installPath, const QString &program, Mode mode);
// Opens the page; a missing page or a failed start is shown to the user.
bool Show(UiServices &ui, const QString &title, const QString &installPath, const QString &program, Mode mode);

// A message's own topic: <installPath>/Help/<program>/argomento-<topic>.html.
QString topicPath(const QString &installPath, const QString &program, int topic);
// Opens the topic's page, or the contents when the topic has none.
bool ShowTopic(UiServices &ui, const QString &title, const QString &installPath, const QString &program, int topic);

// The maker's web page and support mail address ("Arvendo sul &Web...",
// "&Supporto tecnico..." of every program).
inline const QUrl kWebAddress = QUrl(QStringLiteral("https://www.arvendo.it/"));
inline const QUrl kSupportAddress = QUrl(QStringLiteral("mailto:supporto@arvendo.it"));
// Opens them with the desktop; a failure is shown to the user.
bool OpenWeb(UiServices &ui, const QString &title);
bool OpenSupport(UiServices &ui, const QString &title);

} // namespace XeHelp
