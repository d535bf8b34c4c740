#pragma once
// Profile-format settings file: "[section]" headers and "key=value" lines.
// Section and key names are case-insensitive; an update rewrites only the
// line it concerns and keeps every other line, comment and key order.

#include <QString>
#include <QStringList>

#include <optional>

class XeIniFile
{
public:
    explicit XeIniFile(QString path = {});

    QString path() const { return mPath; }
    void setPath(const QString &path) { mPath = path; }

    // The first matching key wins, as with the classic profile functions.
    std::optional<QString> read(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    QStringList keys(const QString &section) const;
    QStringList sections() const;

    // Writes the value verbatim (leading blanks included). False when the
    // file could not be written; errorString() then says why.
    bool write(const QString &section, const QString &key, const QString &value);
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

    QString errorString() const { return mError; }

private:
    QStringList loadLines() const;
    bool saveLines(const QStringList &lines);

    QString mPath;
    QString mError;
};
