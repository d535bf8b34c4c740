/*
 * Keeps one program's preferences from a section of the shared settings file. Naming the file and
 * then the section loads every known key into members, and each member keeps its compiled-in
 * default where a key is missing or out of range. Getters hand back the members, or an empty value
 * before both names are set. Each setter checks the text form, changes the member and writes that
 * one key at once. readValue and writeValue reach other keys of the same section through the same
 * checks, the window-position pair saves and restores the main window in twips, and a file that
 * cannot be read is reported once and not rewritten.
 */
#include "classAppEnvirom.h"

#include "ui/UiServices.h"
#include "XeAppInfo.h"
#include "XeNumber.h"
#include "XePaths.h"
#include "XeUtility.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// InstallPath is shared by the suite and is read from this section, not from the program's own.
const QString kCommonSection = QStringLiteral("Arvendo");
const QString kMainWindow = QStringLiteral("MainWindow");
const QString kMainWindowState = QStringLiteral("MainWindowState");

QString boolText(bool value)
{
    // The stored form of a flag; textBool reads it back.
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Only the exact text "No" is False.
bool textBool(const QString &text)
{
    // So "no", "0" or an empty value all read as true.
    return text != QLatin1String("No");
}

std::optional<qint16> toShort(const QString &text)
{
    const auto value = XeNumber::parseInteger(text);
    // Out-of-range text gives no value, so load keeps the member as it was: "40000" leaves
    // FontSize unchanged.
    if (!value || *value < -32768 || *value > 32767)
        return std::nullopt;
    return qint16(*value);
}

std::optional<qint32> toLong(const QString &text)
{
    const auto value = XeNumber::parseInteger(text);
    // The same rule for the 32-bit colour value.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return qint32(*value);
}

} // namespace

classAppEnvirom::classAppEnvirom(UiServices &ui, const XeAppInfo &appInfo) : mUi(ui), mAppInfo(appInfo) {}

void classAppEnvirom::setIniFile(const QString &name)
{
    // A blank name is ignored with a log line and the previous file stays in use; naming the file
    // loads nothing, only setIniSection does.
    if (name.trimmed().isEmpty()) {
        XeUtility::Log(QStringLiteral("classAppEnvirom.IniFile: nome di file non valido (%1)").arg(name));
        return;
    }
    mIniFile = name;
    mIni.setPath(XePaths::settingsFileNamed(name));
}

void classAppEnvirom::setIniSection(const QString &name)
{
    // A blank section is refused the same way; a valid one reloads every property, so the file
    // must be named before the section.
    if (name.trimmed().isEmpty()) {
        XeUtility::Log(QStringLiteral("classAppEnvirom.IniSection: nome di sezione non valido (%1)").arg(name));
        return;
    }
    mIniSection = name;
    load();
}

bool classAppEnvirom::ready(const char *property) const
{
    // Both names are needed before any property is read or written; the property name goes into
    // the log line.
    if (!mIniFile.isEmpty() && !mIniSection.isEmpty())
        return true;
    XeUtility::Log(QStringLiteral("classAppEnvirom.%1: file INI non specificato").arg(QLatin1String(property)));
    return false;
}

void classAppEnvirom::load()
{
    if (mIniFile.isEmpty()) {
        XeUtility::Log(QStringLiteral("classAppEnvirom.IniSection: file INI non specificato"));
        return;
    }
    // Said first: it explains every default that follows.
    if (!mIni.isReadable())
        reportUnreadable();
    // InstallPath is read only while still empty, so naming another section later keeps it; it
    // comes from the common section, not the program's.
    if (mInstallPath.isEmpty()) {
        mInstallPath = mIni.value(kCommonSection, QStringLiteral("InstallPath"));
        // No key: the data folder the suite installs beside its programs.
        if (mInstallPath.isEmpty())
            mInstallPath = XePaths::defaultInstallPath();
        // A missing folder is shown as an error, but the path is kept.
        if (!XeUtility::FolderExists(mInstallPath)) {
            mUi.showMessage(MessageIcon::Error, mAppInfo.Title,
                            fileErrorTitle() + QStringLiteral("\nLa cartella specificata come InstallPath non esiste (%1).")
                                                   .arg(mInstallPath));
        }
    }

    // read gives no value for an absent key, so each member keeps its default or earlier value
    // unless its key is present.
    auto read = [&](const char *key) { return mIni.read(mIniSection, QLatin1String(key)); };
    if (const auto v = read("GraphEditor")) mGraphEditor = *v;
    if (const auto v = read("AutoHtxLinkColor")) mAutoHtxLinkColor = textBool(*v);
    // A present but non-numeric or out-of-range value also keeps the previous colour.
    if (const auto v = read("HtxLinkColor")) mHtxLinkColor = toLong(*v).value_or(mHtxLinkColor);
    if (const auto v = read("ShowNavigatorBar")) mShowNavigatorBar = textBool(*v);
    if (const auto v = read("GridProp")) mGridProp = *v;
    if (const auto v = read("LastOrder")) mLastOrder = toShort(*v).value_or(mLastOrder);
    if (const auto v = read("FontName")) mFontName = *v;
    if (const auto v = read("FontSize")) mFontSize = toShort(*v).value_or(mFontSize);
    if (const auto v = read("FontBold")) mFontBold = textBool(*v);
    if (const auto v = read("FontItalic")) mFontItalic = textBool(*v);
}

QString classAppEnvirom::fileErrorTitle() const
{
    // The file name, upper-cased, heads each error message about the settings.
    return QStringLiteral("Errore nelle informazioni contenute nel file '%1'").arg(mIniFile.toUpper());
}

void classAppEnvirom::reportUnreadable()
{
    // mUnreadableReported is never cleared, so load and every failed write together show this
    // message at most once per object.
    if (mUnreadableReported)
        return;
    mUnreadableReported = true;
    XeUtility::Log(QStringLiteral("classAppEnvirom.IniSection: file INI non leggibile, non viene riscritto (%1)")
                       .arg(mIni.path()));
    mUi.showMessage(MessageIcon::Error, mAppInfo.Title,
                    fileErrorTitle() + QStringLiteral("\nIl file non può essere letto: le impostazioni modificate "
                                                      "non verranno salvate (%1).").arg(mIni.path()));
}

bool classAppEnvirom::acceptable(const QString &key, const QString &value)
{
    // An empty problem text means the entry can be written.
    const QString problem = XeIniFile::EntryProblem(mIniSection, key, value);
    if (problem.isEmpty())
        return true;
    // The key is simplified so that a key holding line breaks still logs on one line.
    XeUtility::Log(QStringLiteral("classAppEnvirom.%1: valore rifiutato (%2)").arg(key.simplified(), problem));
    mUi.showMessage(MessageIcon::Warning, mAppInfo.Title, problem);
    return false;
}

bool classAppEnvirom::store(const QString &key, const QString &value)
{
    if (!acceptable(key, value))
        return false;
    // On failure the write error is logged and an unreadable file is reported once; the value
    // already put in memory is not rolled back.
    if (mIni.write(mIniSection, key, value))
        return true;
    XeUtility::Log(QStringLiteral("classAppEnvirom.%1: impossibile scrivere il file INI %2 (%3)")
                       .arg(key, mIni.path(), mIni.errorString()));
    if (!mIni.isReadable())
        reportUnreadable();
    return false;
}

// Reads give an empty value until file and section are named.
#define ENVIROM_GETTER(Type, Name, member) \
    Type classAppEnvirom::Name() const { return ready(#Name) ? member : Type{}; }

// Each getter returns the member only when ready; otherwise it logs and returns an empty string,
// false or 0.
ENVIROM_GETTER(QString, InstallPath, mInstallPath)
ENVIROM_GETTER(QString, GraphEditor, mGraphEditor)
ENVIROM_GETTER(bool, AutoHtxLinkColor, mAutoHtxLinkColor)
ENVIROM_GETTER(qint32, HtxLinkColor, mHtxLinkColor)
ENVIROM_GETTER(bool, ShowNavigatorBar, mShowNavigatorBar)
ENVIROM_GETTER(QString, GridProp, mGridProp)
ENVIROM_GETTER(qint16, LastOrder, mLastOrder)
ENVIROM_GETTER(QString, FontName, mFontName)
ENVIROM_GETTER(qint16, FontSize, mFontSize)
ENVIROM_GETTER(bool, FontBold, mFontBold)
ENVIROM_GETTER(bool, FontItalic, mFontItalic)
#undef ENVIROM_GETTER

// Writes store in memory and in the file at once, in the stored form.
#define ENVIROM_SETTER(Type, Name, member, storedForm)          \
    void classAppEnvirom::set##Name(Type value)                 \
    {                                                           \
        if (!ready(#Name) || !acceptable(QStringLiteral(#Name), storedForm(value))) \
            return;                                             \
        member = value;                                         \
        store(QStringLiteral(#Name), storedForm(value));        \
    }

static QString asIs(const QString &value) { return value; }
// Both qint16 and qint32 pass through qint64, so one helper serves every numeric setter.
static QString asNumber(qint64 value) { return XeNumber::toText(value); }

// Each setter checks readiness and the stored form first, so a refused value leaves the member
// unchanged; once accepted, the member changes even if the file write then fails. Numbers are
// stored as plain digits, flags as Yes or No.
ENVIROM_SETTER(const QString &, GraphEditor, mGraphEditor, asIs)
ENVIROM_SETTER(bool, AutoHtxLinkColor, mAutoHtxLinkColor, boolText)
ENVIROM_SETTER(qint32, HtxLinkColor, mHtxLinkColor, asNumber)
ENVIROM_SETTER(bool, ShowNavigatorBar, mShowNavigatorBar, boolText)
ENVIROM_SETTER(const QString &, GridProp, mGridProp, asIs)
ENVIROM_SETTER(qint16, LastOrder, mLastOrder, asNumber)
ENVIROM_SETTER(const QString &, FontName, mFontName, asIs)
ENVIROM_SETTER(qint16, FontSize, mFontSize, asNumber)
ENVIROM_SETTER(bool, FontBold, mFontBold, boolText)
ENVIROM_SETTER(bool, FontItalic, mFontItalic, boolText)
#undef ENVIROM_SETTER

PreferenceValues classAppEnvirom::preferenceValues() const
{
    // GridProp is "x,y,on" text: "10,10,0" gives steps of 10 and 10 with the grid off, and any
    // non-zero third field turns it on.
    PreferenceValues v;
    v.graphEditor = GraphEditor();
    const QString grid = GridProp();
    v.gridStepX = int(XeNumber::leadingValue(XeUtility::GetToken(grid, 1, QStringLiteral(","))));
    v.gridStepY = int(XeNumber::leadingValue(XeUtility::GetToken(grid, 2, QStringLiteral(","))));
    v.gridOn = XeNumber::leadingValue(XeUtility::GetToken(grid, 3, QStringLiteral(","))) != 0;
    v.showNavigatorBar = ShowNavigatorBar();
    v.autoHtxLinkColor = AutoHtxLinkColor();
    v.htxLinkColor = HtxLinkColor();
    return v;
}

void classAppEnvirom::applyPreferences(const PreferenceValues &values)
{
    // Each setter writes its own key at once, so a value refused here does not stop the ones after
    // it.
    setGraphEditor(values.graphEditor);
    // Rebuilt in the same "x,y,on" order that preferenceValues reads, with the flag written as 1
    // or 0.
    setGridProp(XeNumber::toText(values.gridStepX) + QLatin1Char(',') + XeNumber::toText(values.gridStepY)
                + QLatin1Char(',') + XeNumber::toText(values.gridOn ? 1 : 0));
    setShowNavigatorBar(values.showNavigatorBar);
    setAutoHtxLinkColor(values.autoHtxLinkColor);
    setHtxLinkColor(values.htxLinkColor);
}

QString classAppEnvirom::readValue(const QString &key, const QString &fallback) const
{
    // Before the file and section are named, the caller's fallback comes back unchanged.
    if (!ready("readValue"))
        return fallback;
    return mIni.value(mIniSection, key, fallback);
}

bool classAppEnvirom::writeValue(const QString &key, const QString &value)
{
    // Goes through store, so the same entry check and failure reporting apply as for the named
    // properties.
    return ready("writeValue") && store(key, value);
}

void classAppEnvirom::SaveAppWinPosition(const QWidget *form)
{
    if (!form || !ready("SaveAppWinPosition"))
        return;
    const Qt::WindowStates state = form->windowState();
    // Maximized wins over Minimized when both flags are set; anything else counts as Normal.
    const int stateNumber = state.testFlag(Qt::WindowMaximized) ? Maximized
                          : state.testFlag(Qt::WindowMinimized) ? Minimized : Normal;
    // Geometry is saved only for a normal window, so a maximized or minimized one keeps the last
    // normal size to return to; the state is always written.
    if (stateNumber == Normal) {
        const QRect g = form->geometry();
        // Saved as left,top,width,height in twips, each pixel value multiplied by
        // XeTwips::PerPixel.
        const QString position = XeNumber::toText(g.x() * XeTwips::PerPixel) + QLatin1Char(',')
                               + XeNumber::toText(g.y() * XeTwips::PerPixel) + QLatin1Char(',')
                               + XeNumber::toText(g.width() * XeTwips::PerPixel) + QLatin1Char(',')
                               + XeNumber::toText(g.height() * XeTwips::PerPixel);
        writeValue(kMainWindow, position);
    }
    writeValue(kMainWindowState, XeNumber::toText(stateNumber));
}

QRect classAppEnvirom::restoredGeometry(const QString &stored, const QSize &screenTwips)
{
    auto field = [&](int n) {
        // A missing or non-numeric field reads as 0.
        return int(XeNumber::parseInteger(XeUtility::GetToken(stored, n, QStringLiteral(","))).value_or(0));
    };
    int left = field(1), top = field(2), width = field(3), height = field(4);
    // Each value is checked on its own against the screen. A left of -300, or one past the screen
    // width, becomes 0. A width under 640 pixels' worth of twips, or wider than the screen,
    // becomes exactly that 640-pixel width, and height does the same with 480.
    if (left < 0 || left > screenTwips.width())
        left = 0;
    if (top < 0 || top > screenTwips.height())
        top = 0;
    if (width < 640 * XeTwips::PerPixel || width > screenTwips.width())
        width = 640 * XeTwips::PerPixel;
    if (height < 480 * XeTwips::PerPixel || height > screenTwips.height())
        height = 480 * XeTwips::PerPixel;
    return QRect(left, top, width, height);
}

void classAppEnvirom::RestoreMainWinPosition(QWidget *form) const
{
    if (!form || !ready("RestoreMainWinPosition"))
        return;
    // With nothing saved, "0,0,9600,7200" goes through the same checks as saved text.
    const QString stored = mIni.value(mIniSection, kMainWindow, QStringLiteral("0,0,9600,7200"));
    // The form's own screen is used first, then the primary one; with neither, a 1024×768 pixel
    // screen is assumed.
    QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const QSize screenPixels = screen ? screen->size() : QSize(1024, 768);
    const QRect twips = restoredGeometry(stored, screenPixels * XeTwips::PerPixel);
    // Twips are turned back into pixels by integer division.
    form->setGeometry(twips.x() / XeTwips::PerPixel, twips.y() / XeTwips::PerPixel,
                      twips.width() / XeTwips::PerPixel, twips.height() / XeTwips::PerPixel);
    // The default "2" is Maximized, so a program with no saved state opens maximized; a saved
    // Minimized state opens as a normal window.
    const auto state = XeNumber::parseInteger(mIni.value(mIniSection, kMainWindowState, QStringLiteral("2")));
    form->setWindowState(state == Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}
