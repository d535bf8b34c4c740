#pragma once
// The start screen of the editors: a splash while the program loads, then
// the start choice - a new document, the open dialog, or one of the recent
// documents. Result() gives "-1" (nothing), "-2" (open dialog), "-3" (new
// document) or the path of the document chosen.
//
// The recent documents are kept in the program's section of the settings
// file ("RecentFile1" ... newest first).

#include "XeIniFile.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

class XeStartScreen : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRecent = 6;
    static inline const QString kNothing = QStringLiteral("-1");
    static inline const QString kOpenDialog = QStringLiteral("-2");
    static inline const QString kNewDocument = QStringLiteral("-3");

    explicit XeStartScreen(QObject *parent = nullptr);
    ~XeStartScreen() override;

    void SetTitle(const QString &title) { mTitle = title; }
    QString Title() const { return mTitle; }
    // A bare name lives in the suite's settings folder; a path is used as is.
    void SetIniFile(const QString &name);
    void SetIniSection(const QString &section) { mSection = section; }
    void SetHelpFile(const QString &path) { mHelpFile = path; }
    QString HelpFile() const { return mHelpFile; }

    void ShowSplash();
    void HideSplash();
    bool SplashVisible() const;

    // Shows the start choice modally and sets Result().
    void ShowChoice(QWidget *parent = nullptr);
    QString Result() const { return mResult; }

    // Puts `path` first in the recent list (once) and stores the list.
    void AddNewFile(const QString &path);
    QStringList RecentFiles() const;
    // Ends the start screen: hides whatever it shows.
    void Finish();

private:
    XeIniFile mIni;
    QString mTitle;
    QString mSection;
    QString mHelpFile;
    QString mResult = kNothing;
    QPointer<QWidget> mSplash;
};
