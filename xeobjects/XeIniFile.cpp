/*
 * Reads and edits a profile-format file as a plain list of lines, with nothing cached between
 * calls: every lookup and every change loads the whole file afresh through loadLines. findSection
 * then finds the section's line range and findKey the key's line. The changing calls edit that
 * list and write all of it back through saveLines. Lookups treat an unreadable file as empty,
 * while write, removeKey and removeSection load through linesToChange, which stops them with the
 * reason in mError, so a file that exists but cannot be read is never replaced.
 */
#include "XeIniFile.h"

#include "XeFileRead.h"
#include "XeSaveFile.h"
#include "XeTextCodec.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "[name]" -> name; nullopt for any other line.
std::optional<QString> sectionName(const QString &line)
{
    // A header is any line starting with "[" that has a "]" later on; text after the "]" is
    // ignored, so "[Main] ; note" gives "Main", "[]" gives an empty name and "[Main" is no header.
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) ) {
        const int close = t.indexOf(QLatin1Char(']'));
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return std::nullopt;
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Splits "key = value"; false for lines without '='.
bool splitEntry(const QString &line, QString *key, QString *value)
{
    // Comment lines are never entries, even when they hold "=", so ";a=b" is skipped.
    if (isComment(line))
        return false;
    const int eq = line.indexOf(QLatin1Char('='));
    // eq <= 0 also refuses "=value" with nothing before the "="; splitting at the first "=" lets a
    // value hold more of them, so "a=b=c" gives key "a" and value "b=c".
    if (eq <= 0)
        return false;
    *key = line.left(eq).trimmed();
    // The value is optional so findKey and keys can ask for the key alone; it keeps its blanks
    // here and is trimmed only by cleanValue.
    if (value)
        *value = line.mid(eq + 1);
    return !key->isEmpty();
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Profile readers trim blanks and drop one pair of enclosing quotes.
QString cleanValue(QString v)
{
    // Example: `  "a b"  ` becomes `a b`; a lone `"` stays because two characters are needed, and
    // mismatched quotes such as `"a'` stay as they are.
    v = v.trimmed();
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                          || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        v = v.mid(1, v.size() - 2);
    return v;
}

struct Range
{
    int header = -1; // line of the header, -1 when absent
    int end = -1;    // one past the section's last line
};

Range findSection(const QStringList &lines, const QString &section)
{
    Range r;
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        // Headers before the match are passed over; once the section is found, the next header of
        // any name closes it, so only the first of two same-named sections is ever seen. Example:
        // "[A]", "x=1", "[B]" looked up as "b" gives header 2, end 3.
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (same(*name, section))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = int(lines.size());
    return r;
}

int findKey(const QStringList &lines, const Range &r, const QString &key)
{
    for (int i = r.header + 1; i < r.end; ++i) {
        QString k;
        if (splitEntry(lines[i], &k, nullptr) && same(k, key))
            return i;
    }
    return -1;
}

} // namespace

XeIniFile::XeIniFile(QString path) : mPath(std::move(path)) {}

std::optional<QStringList> XeIniFile::loadLines(QString *why) const
{
    const XeFileRead::Result file = XeFileRead::read(mPath, XeFileRead::kSettingsBytes);
    if (file.status == XeFileRead::Status::NotFound)
        return QStringList();
    if (!file.ok()) {
        if (why)
            *why = file.status == XeFileRead::Status::Failed ? file.why : XeFileRead::ProblemText(file);
        return std::nullopt;
    }
    return XeTextCodec::splitLines(XeTextCodec::decode(file.bytes));
}

std::optional<QStringList> XeIniFile::linesToChange()
{
    QString why;
    auto lines = loadLines(&why);
    if (!lines)
        mError = QStringLiteral("file non leggibile, non viene riscritto (%1)").arg(why);
    return lines;
}

bool XeIniFile::isReadable() const
{
    return loadLines().has_value();
}

QString XeIniFile::EntryProblem(const QString &section, const QString &key, const QString &value)
{
    // A section name may be empty and may hold "="; only a key must not be blank.
    static const QString breaks = QStringLiteral("\n\r");
    const auto hasAny = [](const QString &text, const QString &chars) {
        return std::any_of(chars.begin(), chars.end(), [&](QChar c) { return text.contains(c); });
    };
    const QString nameChars = breaks + QStringLiteral("=]");
    if (hasAny(section, breaks + QStringLiteral("]")))
        return QStringLiteral("Il nome della sezione \"%1\" non può contenere ritorni a capo o \"]\".").arg(section.simplified());
    if (key.trimmed().isEmpty() || hasAny(key, nameChars))
        return QStringLiteral("Il nome dell'impostazione \"%1\" non può essere vuoto né contenere ritorni a capo, \"=\" o \"]\".")
            .arg(key.simplified());
    if (hasAny(value, breaks))
        return QStringLiteral("Il valore dell'impostazione %1 non può contenere ritorni a capo.").arg(key);
    return {};
}

bool XeIniFile::saveLines(const QStringList &lines)
{
    // The whole file is rewritten as UTF-8 with "\n" line ends and a final newline, and its folder
    // is created first so a first write to a new path succeeds.
    QString text = lines.join(QLatin1Char('\n'));
    text.append(QLatin1Char('\n'));
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        mError = QStringLiteral("cartella non creata: %1").arg(folder);
        return false;
    }
    return XeSaveFile::write(mPath, text.toUtf8(), &mError);
}

std::optional<QString> XeIniFile::read(const QString &section, const QString &key) const
{
    const QStringList lines = loadLines().value_or(QStringList());
    const Range r = findSection(lines, section);
    if (r.header < 0)
        return std::nullopt;
    const int i = findKey(lines, r, key);
    if (i < 0)
        return std::nullopt;
    QString k, v;
    // Repeats the split findKey already made, this time to get the value.
    splitEntry(lines[i], &k, &v);
    return cleanValue(v);
}

QString XeIniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    return read(section, key).value_or(fallback);
}

QStringList XeIniFile::keys(const QString &section) const
{
    const QStringList lines = loadLines().value_or(QStringList());
    const Range r = findSection(lines, section);
    QStringList result;
    for (int i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
        QString k;
        if (splitEntry(lines[i], &k, nullptr)
            && std::none_of(result.begin(), result.end(), [&](const QString &s) { return same(s, k); }))
            result << k;
    }
    return result;
}

QStringList XeIniFile::sections() const
{
    QStringList result;
    // Every header is listed in file order, duplicates included.
    for (const QString &line : loadLines().value_or(QStringList()))
        if (const auto name = sectionName(line))
            result << *name;
    return result;
}

bool XeIniFile::write(const QString &section, const QString &key, const QString &value)
{
    // A refused entry is turned down before the file is loaded, so nothing is read or written.
    mError = EntryProblem(section, key, value);
    if (!mError.isEmpty())
        return false;
    auto loaded = linesToChange();
    if (!loaded)
        return false;
    QStringList &lines = *loaded;
    const QString entry = key + QLatin1Char('=') + value;
    Range r = findSection(lines, section);
    // A new section goes at the end, after one blank line unless the file is empty or already ends
    // with a blank.
    if (r.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return saveLines(lines);
    }
    const int i = findKey(lines, r, key);
    if (i >= 0) {
        // The whole line is replaced, so the key takes the spelling given here and any text after
        // the old value is lost.
        lines[i] = entry;
    } else {
        // After the section's last non-blank line, so a blank separator stays put.
        int at = r.end;
        // Example: header at 0, "a=1" at 1, a blank at 2, the next header at 3: `at` starts at 3,
        // steps back to 2, and the entry goes in at 2, keeping the blank before the next header.
        while (at > r.header + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    }
    return saveLines(lines);
}

bool XeIniFile::removeKey(const QString &section, const QString &key)
{
    auto loaded = linesToChange();
    if (!loaded)
        return false;
    QStringList &lines = *loaded;
    const Range r = findSection(lines, section);
    // A missing section or key counts as removed: true without writing; only the first matching
    // key goes, later duplicates stay.
    if (r.header < 0)
        return true;
    const int i = findKey(lines, r, key);
    if (i < 0)
        return true;
    lines.removeAt(i);
    return saveLines(lines);
}

bool XeIniFile::removeSection(const QString &section)
{
    auto loaded = linesToChange();
    if (!loaded)
        return false;
    QStringList &lines = *loaded;
    const Range r = findSection(lines, section);
    if (r.header < 0)
        return true;
    // The header and every line up to the next header go, comments and blank lines included.
    lines.erase(lines.begin() + r.header, lines.begin() + r.end);
    return saveLines(lines);
}
