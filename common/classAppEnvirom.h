#pragma once
// The settings object of every program: reads the program's preferences from
// the shared settings file once its section is named, keeps them in memory,
// and writes each one back the moment it changes.

#include "XeIniFile.h"
#include "XeTwips.h"

#include <QRect>
#include <QString>

class QWidget;
class UiServices;
class XeAppInfo;

struct PreferenceValues;

class classAppEnvirom
{
public:
    enum WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

    classAppEnvirom(UiServices &ui, const XeAppInfo &appInfo);
    classAppEnvirom(const classAppEnvirom &) = delete;
    classAppEnvirom &operator=(const classAppEnvirom &) = delete;

    // A bare name lives in the suite's settings folder; a path is used as is.
    QString IniFile() const { return mIniFile; }
    void setIniFile(const QString &name);
    QString IniSection() const { return mIniSection; }
    // Names the program's section and loads every property from it.
    void setIniSection(const QString &name);
    // The file actually read and written.
    QString iniPath() const { return mIni.path(); }

    QString InstallPath() const;
    QString GraphEditor() const;
    bool AutoHtxLinkColor() const;
    qint32 HtxLinkColor() const;
    bool ShowNavigatorBar() const;
    QString GridProp() const;
    qint16 LastOrder() const;
    QString FontName() const;
    qint16 FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;

    void setGraphEditor(const QString &value);
    void setAutoHtxLinkColor(bool value);
    void setHtxLinkColor(qint32 value);
    void setShowNavigatorBar(bool value);
    void setGridProp(const QString &value);
    void setLastOrder(qint16 value);
    void setFontName(const QString &value);
    void setFontSize(qint16 value);
    void setFontBold(bool value);
    void setFontItalic(bool value);

    // The preferences dialog's view of the settings, and its confirmed result.
    PreferenceValues preferenceValues() const;
    void applyPreferences(const PreferenceValues &values);

    void SaveAppWinPosition(const QWidget *form);
    void RestoreMainWinPosition(QWidget *form) const;
    // The geometry (twips) RestoreMainWinPosition gives for a stored text
    // on a screen of `screenTwips`.
    static QRect restoredGeometry(const QString &stored, const QSize &screenTwips);

    // Generic access to the program's section for keys other parts own.
    QString readValue(const QString &key, const QString &fallback = {}) const;
    bool writeValue(const QString &key, const QString &value);

private:
    bool ready(const char *property) const;
    void load();
    // Writes one key of the program's section; a failure is logged.
    bool store(const QString &key, const QString &value);
    // False, with the reason shown and logged, for an entry the file
    // cannot hold (a line break in the value, say); memory keeps the old value.
    bool acceptable(const QString &key, const QString &value);
    // Shows and logs, once, that the settings file exists but cannot be read.
    void reportUnreadable();
    QString fileErrorTitle() const;

    UiServices &mUi;
    const XeAppInfo &mAppInfo;
    XeIniFile mIni;
    QString mIniFile;
    QString mIniSection;
    bool mUnreadableReported = false;

    QString mInstallPath;
    QString mGraphEditor;
    bool mAutoHtxLinkColor = true;
    qint32 mHtxLinkColor = 0x00008000;
    bool mShowNavigatorBar = true;
    QString mGridProp = QStringLiteral("10,10,0");
    qint16 mLastOrder = 0;
    QString mFontName = QStringLiteral("Arial");
    qint16 mFontSize = 8;
    bool mFontBold = false;
    bool mFontItalic = false;
};

// What the preferences dialog shows and hands back.
struct PreferenceValues
{
    QString graphEditor;
    int gridStepX = 10; // pixels
    int gridStepY = 10;
    bool gridOn = false;
    bool showNavigatorBar = true;
    bool autoHtxLinkColor = true;
    qint32 htxLinkColor = 0x00008000;

    // The grid as the selection mover takes it, in twips.
    int gridXTwips() const { return gridStepX * XeTwips::PerPixel; }
    int gridYTwips() const { return gridStepY * XeTwips::PerPixel; }

    bool operator==(const PreferenceValues &) const = default;
};
