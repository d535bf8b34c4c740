/*
 * Drives the start sequence. ShowSplash shows a frameless splash while the program loads,
 * ShowChoice hides it and asks for the start choice, and Result() then holds the answer. The
 * recent list lives in the settings file and section given by SetIniFile and SetIniSection.
 * RecentFiles reads it and AddNewFile rewrites it. With either one unset, the list is empty and
 * nothing is written.
 */
#include "XeStartScreen.h"

#include "XePaths.h"
#include "XeStartChoiceDialog.h"
#include "XeUtility.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QString recentKey(int i)
{
    // recentKey(1) is "RecentFile1".
    return QStringLiteral("RecentFile%1").arg(i);
}
} // namespace

XeStartScreen::XeStartScreen(QObject *parent) : QObject(parent) {}

XeStartScreen::~XeStartScreen()
{
    // Closing the splash here means a screen destroyed during start-up leaves no splash behind.
    Finish();
}

void XeStartScreen::SetIniFile(const QString &name)
{
    // An empty name leaves the previous settings path in place.
    if (!name.isEmpty())
        mIni.setPath(XePaths::settingsFileNamed(name));
}

void XeStartScreen::ShowSplash()
{
    // The splash is built once and reused. Because it deletes itself on close, the QPointer turns
    // null and a later call builds a new one.
    if (!mSplash) {
        auto *splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        splash->setObjectName(QStringLiteral("frmSplash"));
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->setAutoFillBackground(true);
        QPalette palette = splash->palette();
        palette.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x5f));
        palette.setColor(QPalette::WindowText, Qt::white);
        splash->setPalette(palette);
        auto *layout = new QVBoxLayout(splash);
        auto *title = new QLabel(mTitle, splash);
        title->setObjectName(QStringLiteral("lblTitle"));
        QFont font = title->font();
        font.setPointSize(font.pointSize() * 2);
        font.setBold(true);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
        auto *company = new QLabel(QStringLiteral("Arvendo"), splash);
        company->setAlignment(Qt::AlignCenter);
        layout->addStretch();
        layout->addWidget(title);
        layout->addWidget(company);
        layout->addStretch();
        splash->resize(420, 240);
        // The splash is centred on the primary screen when there is one; otherwise it is not
        // moved.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            splash->move(screen->availableGeometry().center() - splash->rect().center());
        mSplash = splash;
    }
    mSplash->show();
    mSplash->raise();
}

void XeStartScreen::HideSplash()
{
    if (mSplash)
        mSplash->hide();
}

bool XeStartScreen::SplashVisible() const
{
    return mSplash && mSplash->isVisible();
}

void XeStartScreen::ShowChoice(QWidget *parent)
{
    // The splash is hidden, not closed, so it can be shown again.
    HideSplash();
    XeStartChoiceDialog dialog(mTitle, RecentFiles(), parent);
    dialog.exec();
    // Closing or cancelling the dialog gives "-1".
    mResult = dialog.result() == QDialog::Accepted ? dialog.choice() : kNothing;
}

QStringList XeStartScreen::RecentFiles() const
{
    QStringList files;
    // Without a settings file or section there is nothing to read.
    if (mIni.path().isEmpty() || mSection.isEmpty())
        return files;
    for (int i = 1; i <= kMaxRecent; ++i) {
        const QString path = mIni.value(mSection, recentKey(i)).trimmed();
        // Empty slots and repeats are skipped, so stored keys 1 "a", 2 "", 3 "a", 4 "b" give the
        // list a, b.
        if (!path.isEmpty() && !files.contains(path))
            files.append(path);
    }
    return files;
}

void XeStartScreen::AddNewFile(const QString &path)
{
    const QString clean = path.trimmed();
    if (clean.isEmpty() || mIni.path().isEmpty() || mSection.isEmpty())
        return;
    // Example: with a, b, c stored, adding b gives b, a, c. These go to keys 1 to 3, and keys 4 to
    // 6 are removed. A seventh path pushes out the oldest.
    QStringList files = RecentFiles();
    files.removeAll(clean);
    files.prepend(clean);
    while (files.size() > kMaxRecent)
        files.removeLast();
    for (int i = 1; i <= kMaxRecent; ++i) {
        const QString value = i <= files.size() ? files.at(i - 1) : QString();
        // Slots past the end of the list are removed so old entries cannot come back. A failed
        // write is only logged, and the remaining slots are still written.
        if (value.isEmpty())
            mIni.removeKey(mSection, recentKey(i));
        else if (!mIni.write(mSection, recentKey(i), value))
            XeUtility::Log(QStringLiteral("XeStartScreen.AddNewFile: %1").arg(mIni.errorString()));
    }
}

void XeStartScreen::Finish()
{
    if (mSplash) {
        // close() deletes the splash because it was made with WA_DeleteOnClose; the pointer is
        // cleared at once.
        mSplash->close();
        mSplash = nullptr;
    }
}
