#pragma once
// Scribewell's preferences, read from its section of the settings file at
// start-up and written back at the end when one of them changed. Every
// value is stored as a number in the classic form (" 10", "-1"); the
// switches are -1 (on) and 0 (off).

#include <QFont>
#include <QString>

class classAppEnvirom;

struct SwPreferences
{
    static constexpr int kMaxBackupLevel = 3;

    qint32 backColor = 16777215; // 0x00BBGGRR
    int backupLevel = 0;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10;
    bool fontBold = false;
    bool fontItalic = false;
    bool ruler = true;
    bool toolBar = true;
    bool statusBar = true;
    bool formatBar = true;
    // Set when a preference or a bar's visibility changed while running.
    bool changed = false;

    // Missing or unreadable keys keep their defaults.
    void load(const classAppEnvirom &settings);
    // Writes every key; false when the file could not be written.
    bool save(classAppEnvirom &settings) const;

    // The font of a new text.
    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);
};
