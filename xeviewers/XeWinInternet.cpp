/*
 * Shows a local or remote page in a QWebEngineView that is created at the first Load, and only in
 * builds with ARVENDO_HAVE_WEBENGINE; without it, loading and navigating return false. The view is
 * kept as a plain QWidget and cast back inside the guarded blocks. Load records the window's file
 * as loaded, while SetAddress and Clear empty that record, so the next Load shows the window's own
 * page again.
 */
#include "XeWinInternet.h"

#include "XeWindow.h"

#include <QFileInfo>
#include <QLibraryInfo>

#ifdef ARVENDO_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

XeWinInternet::XeWinInternet(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewInternet"));
}

int XeWinInternet::Kind() const
{
    return XeWindow::Internet;
}

bool XeWinInternet::EngineAvailable()
{
#ifdef ARVENDO_HAVE_WEBENGINE
    // A helper path set in this environment variable is the one checked; otherwise the helper is
    // looked for in Qt's library executables folder.
    const QString custom = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (!custom.isEmpty())
        return QFileInfo(custom).isExecutable();
    const QString helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
        + QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(helper).isExecutable();
#else
    return false;
#endif
}

QUrl XeWinInternet::Address(const QString &fileName)
{
    const QString trimmed = fileName.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Any other scheme, or none, is read as a file path, so "/pages/a.html" becomes a file URL.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    return QUrl::fromLocalFile(trimmed);
}

bool XeWinInternet::Load(const XeWindow &window)
{
    TakeFrame(window);
    const QUrl url = Address(window.FileName);
    // The same file already shown in an existing view needs no new request.
    if (!NeedsLoading(window.FileName) && mView)
        return true;
#ifdef ARVENDO_HAVE_WEBENGINE
    if (!EngineAvailable())
        return false;
    // The view is created once, then placed in the content area before it is shown.
    if (!mView) {
        auto *view = new QWebEngineView(this);
        view->setObjectName(QStringLiteral("Object"));
        mView = view;
        LayoutContent();
        view->show();
    }
    mUrl = url;
    static_cast<QWebEngineView *>(mView)->setUrl(url);
    SetLoadedFile(window.FileName);
    return true;
#else
    Q_UNUSED(url);
    return false;
#endif
}

bool XeWinInternet::SetAddress(const QUrl &url)
{
#ifdef ARVENDO_HAVE_WEBENGINE
    if (!mView || !url.isValid())
        return false;
    mUrl = url;
    static_cast<QWebEngineView *>(mView)->setUrl(url);
    // No longer the window's own file: the next Load shows that again.
    SetLoadedFile(QString());
    return true;
#else
    Q_UNUSED(url);
    return false;
#endif
}

bool XeWinInternet::DoCommand(int command)
{
#ifdef ARVENDO_HAVE_WEBENGINE
    auto *view = static_cast<QWebEngineView *>(mView);
    if (!view)
        return false;
    switch (command) {
    case Back: view->back(); return true;
    case Forward: view->forward(); return true;
    case Refresh: view->reload(); return true;
    case Stop: view->stop(); return true;
    default: return false;
    }
#else
    Q_UNUSED(command);
    return false;
#endif
}

void XeWinInternet::Clear()
{
#ifdef ARVENDO_HAVE_WEBENGINE
    if (mView)
        static_cast<QWebEngineView *>(mView)->setUrl(QUrl(QStringLiteral("about:blank")));
#endif
    mUrl.clear();
    SetLoadedFile(QString());
}

void XeWinInternet::LayoutContent()
{
    // Before the first page there is no view to place.
    if (mView)
        mView->setGeometry(ContentRect());
}
