#pragma once
// Profile-format settings file: "[section]" headers and "key=value" lines.
// Section and key names are case-insensitive; an update rewrites only the
// line it concerns and keeps every other line, comment and key order.
//
// A file that is absent reads as empty and is created by the first write.
// A file that is present but cannot be read (no permission, not a regular
// file, far too large) also reads as empty, but is never written over: a
// write would keep only the new key and lose every other setting.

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

    // False when the file exists but cannot be read; errorString() says why.
    bool isReadable() const;

    // Writes the value verbatim (leading blanks included). False when the
    // file could not be read or written, or the entry is refused
    // (EntryProblem); errorString() then says why.
    bool write(const QString &section, const QString &key, const QString &value);
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

    QString errorString() const { return mError; }

    // "" when the entry can be stored; otherwise why not, in words for the
    // user. A line break in a value, or a line break, "=" or "]" in a name,
    // would write other keys than the one meant.
    static QString EntryProblem(const QString &section, const QString &key, const QString &value);

private:
    // The file's lines; nullopt (with `why`) when it exists but cannot be read.
    std::optional<QStringList> loadLines(QString *why = nullptr) const;
    // loadLines for a change: a failure is kept in mError.
    std::optional<QStringList> linesToChange();
    bool saveLines(const QStringList &lines);

    QString mPath;
    QString mError;
};
