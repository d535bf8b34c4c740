/*
 * Turns an XeDocument into JSON text and back, and rewrites the file names a node or window holds.
 * Each stored class has one visit function that names its members in a fixed order, and the same
 * function is run by different visitors: DocumentWriter appends text and leaves out defaults,
 * KeyCollector builds the sorted name table, Dispatch reads just the member found by name, and
 * PathMapper rewrites file names. Read scans the bytes twice: a first pass checks the whole syntax
 * and takes format, tag and version, then a second pass reads the body straight into the document.
 * The first error message reported is the one kept.
 */
#include "XeDocumentFile.h"

#include "XeColor.h"
#include "links/LinkData.h"
#include "XeDocument.h"
#include "XeStoredPath.h"
#include "XeUtility.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// The file reader fills a window's collections directly: their checks
// (ids, kinds, four links per id) are made on the whole stored window.
struct XeWindowStore
{
    // These hand out the window's lists themselves, so readItems and linkList append straight into
    // them and MapPaths rewrites their items in place.
    static QList<XeButton> &Btn(XeWindow &w) { return w.mBtn; }
    static QList<XeLink> &Lnk(XeWindow &w) { return w.mLnk; }
    static QList<XeTextField> &Txf(XeWindow &w) { return w.mTxf; }
    static QList<XeImageField> &Imf(XeWindow &w) { return w.mImf; }
};

namespace {

// Limits the count per collection and serves as the default element limit of Reader::objects.
constexpr int kMaxItems = 32767;   // windows, buttons, fields: 16-bit ids

// Paths in memory are clean and absolute; most sit below the document folder,
// and most stored names are plain relative ones. These fast paths give the
// same results as XeUtility's general functions for those cases.
bool isPlainRelative(const QString &p)
{
    // True only for a name made of non-empty parts with no ".", "..", or backslash. "img/a.png"
    // passes; "img//a.png" and "img/" fail, because the loop also visits the empty part after a
    // doubled or trailing slash.
    if (p.isEmpty() || p.startsWith(QLatin1Char('/')))
        return false;
    qsizetype start = 0;
    while (start <= p.size()) {
        qsizetype end = p.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = p.size();
        const QStringView part = QStringView(p).mid(start, end - start);
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(QLatin1Char('\\')))
            return false;
        start = end + 1;
    }
    return true;
}

QString relativeTo(const QString &folder, const QString &path)
{
    // Fast path: folder "/d" and path "/d/img/a.png" give "img/a.png". The check on the separator
    // keeps "/dx/a" from matching "/d"; anything else goes to the general function.
    if (path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/')) {
        const QString rest = path.mid(folder.size() + 1);
        if (isPlainRelative(rest))
            return rest;
    }
    return XeUtility::RelativePath(folder, path);
}

// Names that leave the folder keep their place: the document lists them as
// outside files (XeDocument::OutsideFiles) rather than the reader dropping them.
QString resolveIn(const QString &folder, const QString &stored)
{
    // The fast join needs an absolute folder without a trailing slash, so that plain concatenation
    // forms a clean path; every other case goes through XeStoredPath.
    if (isPlainRelative(stored) && folder.startsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('/')))
        return folder + QLatin1Char('/') + stored;
    return XeStoredPath::ResolveInside(folder, stored).path;
}

// ---------------------------------------------------------------- writing

// Appends JSON text straight to the output: building a QJsonDocument first
// took most of the time of saving a large document.
void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A link's members, for both directions.
template <typename V, typename O>
void visitLink(V &v, O &l)
{
    // With all three at their defaults, a link is written as "{}".
    v.num("action", l.Action, 0);
    v.text("data", l.Data, QString());
    v.id("id", l.Id, qint16(0));
}

// Writes one JSON object member by member; a member equal to its default
// is left out.
class DocumentWriter
{
public:
    // The opening brace is written at once; each writer must be closed with end(), except in sub,
    // which may cut it off again.
    DocumentWriter(QByteArray &out, const QString &folder) : mOut(out), mFolder(folder) { mOut += '{'; }

    void end() { mOut += '}'; }
    bool isEmpty() const { return mFirst; }
    QByteArray &out() { return mOut; }

    // Writes a comma before every member except the first, then the quoted name and a colon; the
    // name is not escaped.
    void key(const char *k)
    {
        if (!mFirst)
            mOut += ',';
        mFirst = false;
        mOut += '"';
        mOut += k;
        mOut += "\":";
    }

    void num(const char *k, qint32 v, qint32 d)
    {
        if (v != d) {
            key(k);
            mOut += QByteArray::number(v);
        }
    }
    // The range is the reader's business.
    void num(const char *k, qint32 v, qint32 d, qint32, qint32) { num(k, v, d); }
    void color(const char *k, const QColor &v, const QColor &d)
    {
        if (v != d) {
            key(k);
            // Stored through XeColor::toStoredTranslucent; Dispatch::color reads it back with
            // fromStoredTranslucent.
            mOut += QByteArray::number(XeColor::toStoredTranslucent(v));
        }
    }
    void id(const char *k, qint16 v, qint16 d) { num(k, v, d); }
    void real(const char *k, double v, double d)
    {
        // JSON has no NaN or infinity: such a value is stored as the default.
        if (v != d && std::isfinite(v)) {
            key(k);
            // The shortest form that reads back to the same double, so 0.1 is written as "0.1"
            // rather than with seventeen digits.
            mOut += QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
        }
    }
    void flag(const char *k, bool v, bool d)
    {
        if (v != d) {
            key(k);
            mOut += v ? "true" : "false";
        }
    }
    void text(const char *k, const QString &v, const QString &d)
    {
        if (v != d) {
            key(k);
            appendString(mOut, v);
        }
    }
    void path(const char *k, const QString &v)
    {
        // An empty path is simply left out; the reader turns an empty stored name back into an
        // empty path.
        if (!v.isEmpty()) {
            key(k);
            appendString(mOut, relativeTo(mFolder, v));
        }
    }
    void texts(const char *k, const QStringList &v, bool asPaths = false)
    {
        if (v.isEmpty())
            return;
        key(k);
        mOut += '[';
        for (qsizetype i = 0; i < v.size(); ++i) {
            if (i)
                mOut += ',';
            // Path lists are stored relative to the folder entry by entry, like single paths.
            appendString(mOut, asPaths ? relativeTo(mFolder, v.at(i)) : v.at(i));
        }
        mOut += ']';
    }
    void paths(const char *k, const QStringList &v) { texts(k, v, true); }
    void optLink(const char *k, const bool &has, const XeLink &link)
    {
        if (has) {
            key(k);
            appendLink(link);
        }
    }
    void links(const char *k, const XeLinkSet &set)
    {
        if (!set.isEmpty()) {
            key(k);
            appendLinks(set);
        }
    }
    void linkList(const char *k, const QList<XeLink> &list)
    {
        if (!list.isEmpty()) {
            key(k);
            appendLinks(list);
        }
    }
    void linkSets(const char *k, const QList<XeLinkSet> &sets)
    {
        if (sets.isEmpty())
            return;
        key(k);
        mOut += '[';
        for (qsizetype i = 0; i < sets.size(); ++i) {
            if (i)
                mOut += ',';
            appendLinks(sets.at(i));
        }
        mOut += ']';
    }
    void password(const char *k, const XeNodePassword &p)
    {
        if (p.isEmpty())
            return;
        key(k);
        // Salt and hash are stored as Base64 text and iterations as a number; Dispatch::password
        // expects exactly these three names.
        mOut += "{\"salt\":\"" + p.Salt().toBase64() + "\",\"iterations\":" + QByteArray::number(p.Iterations())
                + ",\"hash\":\"" + p.Hash().toBase64() + "\"}";
    }
    template <typename T, typename F>
    void sub(const char *k, const T &o, F visit)
    {
        // Remembers where the member began. Should the group write nothing, the text is cut back
        // to that point and mFirst restored, so an all-default group leaves no name, brace or
        // comma behind.
        const qsizetype mark = mOut.size();
        const bool wasFirst = mFirst;
        key(k);
        DocumentWriter w(mOut, mFolder);
        visit(w, o);
        if (w.isEmpty()) {
            mOut.truncate(mark);
            mFirst = wasFirst;
        } else {
            w.end();
        }
    }
    // A list of objects, each written by `visit`.
    template <typename T, typename F>
    void objects(const char *k, const QList<T> &items, F visit)
    {
        // Unlike sub, every element is written even when empty ("{}"), since list positions must
        // stay as they are.
        if (items.isEmpty())
            return;
        key(k);
        mOut += '[';
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i)
                mOut += ',';
            DocumentWriter w(mOut, mFolder);
            visit(w, items.at(i));
            w.end();
        }
        mOut += ']';
    }

private:
    // Each link uses the same member list as reading, through visitLink.
    void appendLink(const XeLink &link)
    {
        DocumentWriter w(mOut, mFolder);
        visitLink(w, link);
        w.end();
    }
    template <typename List>
    void appendLinks(const List &links)
    {
        mOut += '[';
        bool first = true;
        for (const XeLink &l : links) {
            if (!first)
                mOut += ',';
            first = false;
            appendLink(l);
        }
        mOut += ']';
    }

    // Every nested writer appends to the one shared buffer; only mFirst is per object.
    QByteArray &mOut;
    const QString &mFolder;
    bool mFirst = true;
};

// ---------------------------------------------------------------- reading

// Where a reader is: "nodo 2, finestra 1, pulsante 3". Kept as a chain of
// labels and written out only for an error.
struct Where
{
    // Each label lives on the stack of the reader that made it and points at its parent, so a
    // chain costs nothing until an error is written out.
    const Where *parent = nullptr;
    QString what;
    qsizetype index = 0;

    QString text() const
    {
        // Built from the root down, each level adding its label and position, such as "nodo 2".
        QString own = what + QLatin1Char(' ') + QString::number(index);
        if (!parent)
            return own;
        return parent->text() + QStringLiteral(", ") + own;
    }
};

// The member names of one object so far. A genuine object has a few dozen:
// a short list compared in turn is fastest. Past that a set takes over, so
// that an object of any size reads in time proportional to its length
// (comparing each name with every earlier one took 15 s for 40,000 names).
class SeenNames
{
public:
    // False when `name` was seen before.
    bool insert(const QByteArray &name)
    {
        // The first kFew names are compared in turn. The 33rd distinct name moves all 32 into the
        // set, and from then on each lookup uses the set.
        if (mMany.isEmpty()) {
            for (const QByteArray &earlier : mFew) {
                if (earlier == name)
                    return false;
            }
            if (mFew.size() < kFew) {
                mFew.append(name);
                return true;
            }
            for (const QByteArray &earlier : mFew)
                mMany.insert(earlier);
        }
        if (mMany.contains(name))
            return false;
        mMany.insert(name);
        return true;
    }

private:
    static constexpr qsizetype kFew = 32;
    // Holds up to kFew names without a heap allocation.
    QVarLengthArray<QByteArray, kFew> mFew;
    QSet<QByteArray> mMany;
};

// A JSON reader over the bytes, read straight into the model. A document
// tree (QJsonDocument) first and the model after took twice the memory and
// most of the time of opening a large document.
class DocumentParser
{
public:
    // Caps nesting when values are skipped, bounding the recursion of skip and members on deeply
    // nested input.
    static constexpr int kMaxDepth = 200;

    // The parser points into `bytes`, which must outlive it. The error string is shared with its
    // caller and every Reader; it stays empty while all is well.
    DocumentParser(const QByteArray &bytes, QString *error)
        : mBegin(bytes.constData()), mP(mBegin), mEnd(mBegin + bytes.size()), mError(error) {}

    bool ok() const { return mError->isEmpty(); }
    bool syntax()
    {
        // Only the first problem is kept. The offset is in bytes from the start, and the false
        // result lets callers write "return syntax()".
        if (ok())
            *mError = QStringLiteral("errore alla posizione %1").arg(qsizetype(mP - mBegin));
        return false;
    }
    void fail(const Where *where, const QString &problem)
    {
        if (ok())
            *mError = where ? where->text() + QStringLiteral(": ") + problem : problem;
    }

    void ws()
    {
        // Only JSON's four whitespace bytes are skipped.
        while (mP < mEnd && (*mP == ' ' || *mP == '\n' || *mP == '\r' || *mP == '\t'))
            ++mP;
    }
    char peek()
    {
        ws();
        return mP < mEnd ? *mP : '\0';
    }
    bool eat(char c)
    {
        // At the end peek() returns '\0'; the position check keeps that from counting as a match.
        if (peek() != c || mP >= mEnd)
            return false;
        ++mP;
        return true;
    }
    bool atEnd()
    {
        ws();
        return mP >= mEnd;
    }
    bool isNumberStart() { const char c = peek(); return c == '-' || (c >= '0' && c <= '9'); }

    bool string(QString &out)
    {
        // The first loop only finds the closing quote, stepping over each escape as two bytes and
        // refusing raw control bytes. A string without escapes is decoded from UTF-8 in one go;
        // the rest goes to unescape.
        if (peek() != '"')
            return syntax();
        const char *start = ++mP;
        bool escaped = false;
        while (mP < mEnd && *mP != '"') {
            const auto c = static_cast<unsigned char>(*mP);
            if (c < 0x20)
                return syntax();
            if (c == '\\') {
                escaped = true;
                // A backslash needs a byte after it: one at the very end of the input is a syntax
                // error.
                if (mEnd - mP < 2)
                    return syntax();
                mP += 2;
            } else {
                ++mP;
            }
        }
        if (mP >= mEnd)
            return syntax();
        const char *stop = mP++;
        if (!escaped) {
            out = QString::fromUtf8(start, stop - start);
            return true;
        }
        return unescape(start, stop, out);
    }

    // A member name; a view into the bytes unless it holds escapes.
    bool key(QByteArrayView &out, QByteArray &scratch)
    {
        if (peek() != '"')
            return syntax();
        const char *start = mP + 1;
        const char *q = start;
        // The scan stops at a quote, backslash or control byte. Reaching a quote means a plain
        // name, returned as a view into the bytes without copying.
        while (q < mEnd && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20)
            ++q;
        if (q < mEnd && *q == '"') {
            out = QByteArrayView(start, q - start);
            mP = q + 1;
            return true;
        }
        QString decoded;
        if (!string(decoded))
            return false;
        // A name with escapes is decoded by string() and kept as UTF-8 in `scratch`, which must
        // live as long as `out` is used.
        scratch = decoded.toUtf8();
        out = scratch;
        return true;
    }

    bool number(double &out)
    {
        ws();
        const char *start = mP;
        // One optional minus, then a digit is required; after that digits, points, exponent
        // letters and signs are taken greedily.
        if (mP < mEnd && *mP == '-')
            ++mP;
        if (mP >= mEnd || *mP < '0' || *mP > '9') {
            mP = start;
            return syntax();
        }
        while (mP < mEnd && ((*mP >= '0' && *mP <= '9') || *mP == '.' || *mP == 'e' || *mP == 'E' || *mP == '+' || *mP == '-'))
            ++mP;
        // from_chars must use the whole scanned run and give a finite value. "1-2" fails because
        // it stops after "1", and "1e999" fails as out of range. On failure the position goes back
        // to the start, so the error offset points at the number.
        const auto [ptr, ec] = std::from_chars(start, mP, out);
        if (ec != std::errc() || ptr != mP || !std::isfinite(out)) {
            mP = start;
            return syntax();
        }
        return true;
    }

    bool boolean(bool &out)
    {
        ws();
        // Each literal is matched byte for byte; what follows it is left for the caller's
        // separator check.
        if (literal("true")) {
            out = true;
            return true;
        }
        if (literal("false")) {
            out = false;
            return true;
        }
        return syntax();
    }

    // Calls onKey(name) for every member; a false answer skips the value.
    template <typename F>
    bool members(F onKey, int depth = 0)
    {
        // Each call gets its own list of names seen. onKey answers true when it has read the value
        // itself and false when the value is to be skipped.
        if (depth > kMaxDepth || !eat('{'))
            return syntax();
        if (eat('}'))
            return true;
        QByteArray scratch;
        // A name given twice is refused: reading it twice would add to
        // collections and mix up their ids.
        SeenNames seen;
        for (;;) {
            QByteArrayView name;
            // Remembered so that a repeated name is reported at its own position rather than after
            // it.
            const char *at = mP;
            if (!key(name, scratch))
                return false;
            // A decoded name lives in `scratch`, which the next one reuses:
            // that one is copied, a plain one points into the bytes.
            const QByteArray entry = name.data() == scratch.constData()
                ? scratch : QByteArray::fromRawData(name.data(), name.size());
            // Comparing the raw bytes of names, so a name written once plainly and once with
            // escapes counts as a duplicate only when the plain one matches the decoded UTF-8.
            if (!seen.insert(entry)) {
                mP = at;
                ws();
                return syntax();
            }
            if (!eat(':'))
                return syntax();
            // The ok() check after onKey catches a problem reported by a reader that still
            // answered true, such as a Dispatch type error.
            if (!onKey(name) && !skip(depth + 1))
                return false;
            if (!ok())
                return false;
            if (eat(','))
                continue;
            if (eat('}'))
                return true;
            return syntax();
        }
    }

    // Calls onElement(position from 1) for every element, which must read it.
    template <typename F>
    bool elements(F onElement)
    {
        // Every element must be read by onElement; the loop stops at the first false answer or the
        // first error.
        if (!eat('['))
            return syntax();
        if (eat(']'))
            return true;
        for (qsizetype i = 1;; ++i) {
            if (!onElement(i) || !ok())
                return false;
            if (eat(','))
                continue;
            if (eat(']'))
                return true;
            return syntax();
        }
    }

    // Validates and discards one value of any kind. Nested arrays and objects pass depth + 1, so
    // the limit counts levels of the skipped value; anything that is no object, array, string,
    // literal or number ends up in number(), which reports it.
    bool skip(int depth = 0)
    {
        if (depth > kMaxDepth)
            return syntax();
        switch (peek()) {
        case '{':
            return members([](QByteArrayView) { return false; }, depth);
        case '[':
            return elements([&](qsizetype) { return skip(depth + 1); });
        case '"': {
            QString ignored;
            return string(ignored);
        }
        case 't':
        case 'f': {
            bool ignored;
            return boolean(ignored);
        }
        case 'n':
            return literal("null") || syntax();
        default: {
            double ignored;
            return number(ignored);
        }
        }
    }

private:
    bool literal(const char *word)
    {
        const qsizetype n = qsizetype(std::strlen(word));
        // Compares the exact bytes and moves past them only on a match, so a failed try leaves the
        // position for the next literal.
        if (mEnd - mP < n || std::memcmp(mP, word, size_t(n)) != 0)
            return false;
        mP += n;
        return true;
    }

    bool unescape(const char *p, const char *stop, QString &out)
    {
        out.clear();
        const char *run = p;
        auto flush = [&](const char *upTo) {
            if (upTo > run)
                out += QString::fromUtf8(run, upTo - run);
        };
        while (p < stop) {
            if (*p != '\\') {
                ++p;
                continue;
            }
            flush(p);
            // p[1] lies inside the string: string() made sure every backslash is followed by a
            // byte before the closing quote.
            const char e = p[1];
            p += 2;
            switch (e) {
            case '"': out += QLatin1Char('"'); break;
            case '\\': out += QLatin1Char('\\'); break;
            case '/': out += QLatin1Char('/'); break;
            case 'b': out += QLatin1Char('\b'); break;
            case 'f': out += QLatin1Char('\f'); break;
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'u': {
                if (stop - p < 4)
                    return syntax();
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const char h = p[i];
                    const int v = h >= '0' && h <= '9' ? h - '0'
                                : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                    if (v < 0)
                        return syntax();
                    unit = char16_t(unit * 16 + v);
                }
                out += QChar(unit);
                p += 4;
                break;
            }
            default:
                return syntax();
            }
            run = p;
        }
        flush(stop);
        return true;
    }

    const char *mBegin;
    const char *mP;
    const char *mEnd;
    QString *mError;
};

// The members a class stores, in the order its visit function names them,
// found by name: a stored object names a few of them, in any order.
class KeyCollector
{
public:
    // Each pair is a member name and its position among the visit calls; memberIndex sorts them by
    // name.
    std::vector<std::pair<QByteArrayView, int>> keys;

    template <typename... A> void num(const char *k, A &&...) { add(k); }
    template <typename... A> void id(const char *k, A &&...) { add(k); }
    template <typename... A> void real(const char *k, A &&...) { add(k); }
    template <typename... A> void color(const char *k, A &&...) { add(k); }
    template <typename... A> void flag(const char *k, A &&...) { add(k); }
    template <typename... A> void text(const char *k, A &&...) { add(k); }
    template <typename... A> void path(const char *k, A &&...) { add(k); }
    template <typename... A> void texts(const char *k, A &&...) { add(k); }
    template <typename... A> void paths(const char *k, A &&...) { add(k); }
    template <typename... A> void optLink(const char *k, A &&...) { add(k); }
    template <typename... A> void links(const char *k, A &&...) { add(k); }
    template <typename... A> void linkList(const char *k, A &&...) { add(k); }
    template <typename... A> void linkSets(const char *k, A &&...) { add(k); }
    template <typename... A> void password(const char *k, A &&...) { add(k); }
    template <typename... A> void sub(const char *k, A &&...) { add(k); }

private:
    void add(const char *k) { keys.emplace_back(QByteArrayView(k), int(keys.size())); }
};

template <typename T, typename F>
int memberIndex(F visit, QByteArrayView name)
{
    // Built once per instantiation, on first use, by running the visit on a default-constructed
    // object; each visit lambda has its own type, so each gets its own table. In visitLink
    // "action" is 0, "data" 1 and "id" 2, so looking up "id" returns 2.
    static const auto table = [&] {
        KeyCollector c;
        T dummy;
        visit(c, dummy);
        std::sort(c.keys.begin(), c.keys.end());
        return c.keys;
    }();
    const auto it = std::lower_bound(table.begin(), table.end(), name,
                                     [](const auto &entry, QByteArrayView n) { return entry.first < n; });
    // -1 marks a name the class does not store; fields then skips its value.
    return it != table.end() && it->first == name ? it->second : -1;
}

class Reader;

// Runs a visit function so that only its `target`-th member is read.
class Dispatch
{
public:
    // The whole visit function runs, but only the call numbered `target` reads anything. This
    // relies on every visitor method calling hit() exactly once, in the order KeyCollector
    // counted.
    Dispatch(Reader &r, int target) : mR(r), mTarget(target) {}

    template <typename V, typename D> void num(const char *k, V &v, D) { if (hit()) readInteger(k, v); }
    // A value outside the range is brought into it.
    template <typename V, typename D> void num(const char *k, V &v, D, qint64 min, qint64 max)
    {
        // Read first as the member's own type, then brought into range: with the button's image
        // field bounds of 0 and 32767, 40000 becomes 32767 and -5 becomes 0.
        if (hit() && readInteger(k, v))
            v = V(qBound(min, qint64(v), max));
    }
    template <typename V, typename D> void id(const char *k, V &v, D) { if (hit()) readInteger(k, v); }
    void real(const char *k, double &v, double);
    void color(const char *k, QColor &v, const QColor &);
    void flag(const char *k, bool &v, bool);
    void text(const char *k, QString &v, const QString &);
    void path(const char *k, QString &v);
    void texts(const char *k, QStringList &v);
    void paths(const char *k, QStringList &v);
    void optLink(const char *k, bool &has, XeLink &link);
    void links(const char *k, XeLinkSet &set);
    void linkList(const char *k, QList<XeLink> &list);
    void linkSets(const char *k, QList<XeLinkSet> &sets);
    void password(const char *k, XeNodePassword &p);
    template <typename T, typename F> void sub(const char *k, T &o, F visit);

private:
    // Post-increment: the count advances on every call, hit or not.
    bool hit() { return mCount++ == mTarget; }
    template <typename I> bool readInteger(const char *k, I &v);

    Reader &mR;
    int mTarget;
    int mCount = 0;
};

// Reads values at the parser's position, reporting problems with where they are.
class Reader
{
public:
    // One Reader per nested object, sharing the parser; `where` labels errors, and `legacy` marks
    // a file with the previous release's tag.
    Reader(DocumentParser &p, const QString &folder, const Where *where, bool legacy)
        : P(p), mFolder(folder), mWhere(where), mLegacy(legacy) {}

    DocumentParser &P;

    bool ok() const { return P.ok(); }
    const QString &folder() const { return mFolder; }
    bool legacy() const { return mLegacy; }
    void fail(const QString &problem) { P.fail(mWhere, problem); }
    void failValue(const char *k, const char *problem)
    {
        // The message quotes the member name; the problem text is UTF-8.
        fail(QStringLiteral("il valore di \"%1\" %2").arg(QString::fromLatin1(k), QString::fromUtf8(problem)));
    }
    // Skips the value after reporting, so the caller needs no special path.
    bool wrong(const char *k, const char *problem)
    {
        failValue(k, problem);
        return false;
    }

    // Reads an object's members into `o`: names `special` takes first, then
    // the members `visit` lists; unknown names are skipped.
    template <typename T, typename F, typename S>
    bool fields(T &o, F visit, S special)
    {
        // Names taken by `special` (kind, id, windows, nodes and the collections) bypass the
        // table. Unknown names are skipped, so members the reader does not know are accepted;
        // every known one is read through a fresh Dispatch aimed at its index.
        return P.members([&](QByteArrayView name) {
            if (special(name))
                return true;
            const int index = memberIndex<std::remove_const_t<T>>(visit, name);
            if (index < 0)
                return false;
            Dispatch d(*this, index);
            visit(d, o);
            return true;
        });
    }
    template <typename T, typename F>
    bool fields(T &o, F visit)
    {
        return fields(o, visit, [](QByteArrayView) { return false; });
    }

    // An array of objects, each read by `each(reader)` named `what` + position.
    template <typename F>
    void objects(const char *k, const QString &what, F each, qsizetype max = kMaxItems)
    {
        // Every element must be an object. One Where label is reused, with its position updated
        // per element, and becomes the parent of each element's Reader, so errors read "nodo 2,
        // finestra 1".
        if (P.peek() != '[') {
            wrong(k, "non è un elenco");
            return;
        }
        Where here{mWhere, what, 0};
        P.elements([&](qsizetype i) {
            if (i > max) {
                failValue(k, "contiene troppi elementi");
                return false;
            }
            if (P.peek() != '{') {
                failValue(k, "contiene un elemento non valido");
                return false;
            }
            here.index = i;
            Reader item(P, mFolder, &here, mLegacy);
            each(item);
            return ok();
        });
    }

    bool link(XeLink &l)
    {
        // Links go through the same fields machinery, so unknown link members are skipped too.
        return fields(l, [](auto &v, auto &o) { visitLink(v, o); });
    }
    bool linkSet(const char *k, XeLinkSet &set)
    {
        if (P.peek() != '[')
            return wrong(k, "non è un insieme di collegamenti");
        return P.elements([&](qsizetype i) {
            // Adding an element past kMaxLinks is refused before it is read.
            if (i > XeLinkSet::kMaxLinks) {
                fail(QStringLiteral("più di quattro collegamenti in un insieme"));
                return false;
            }
            if (P.peek() != '{')
                return wrong(k, "contiene un elemento che non è un collegamento");
            XeLink l;
            if (!link(l))
                return false;
            set.Add(l);
            return true;
        });
    }

private:
    QString mFolder;
    const Where *mWhere;
    bool mLegacy;
};

template <typename I>
bool Dispatch::readInteger(const char *k, I &v)
{
    // Integers are read as doubles, then refused when they have a fraction or do not fit I: for
    // qint16, 40000 is refused and 3.0 is taken as 3. A failed number() has already reported a
    // syntax error, so the ok() check only adds the type message when nothing was wrong yet.
    double d = 0;
    if (!mR.P.isNumberStart() || !mR.P.number(d)) {
        if (mR.ok())
            mR.wrong(k, "non è un numero intero valido");
        return false;
    }
    if (d != std::trunc(d) || d < double(std::numeric_limits<I>::min()) || d > double(std::numeric_limits<I>::max()))
        return mR.wrong(k, "non è un numero intero valido");
    v = I(d);
    return true;
}

void Dispatch::real(const char *k, double &v, double)
{
    if (!hit())
        return;
    // number() itself refuses infinities and values out of range.
    if (!mR.P.isNumberStart()) {
        mR.wrong(k, "non è un numero");
        return;
    }
    mR.P.number(v);
}

void Dispatch::color(const char *k, QColor &v, const QColor &)
{
    // Any 32-bit pattern: the plain signed numbers and the translucent form.
    qint64 stored = 0;
    if (!hit() || !readInteger(k, stored))
        return;
    // Accepts from the qint32 minimum to the quint32 maximum, so both -1 and 4294967295 pass;
    // readInteger reads into qint64 so neither overflows first.
    if (stored < std::numeric_limits<qint32>::min() || stored > std::numeric_limits<quint32>::max()) {
        mR.wrong(k, "non è un colore valido");
        return;
    }
    v = XeColor::fromStoredTranslucent(stored);
}

void Dispatch::flag(const char *k, bool &v, bool)
{
    if (!hit())
        return;
    // Only the first byte is checked here; boolean() then requires the whole word.
    const char c = mR.P.peek();
    if (c != 't' && c != 'f') {
        mR.wrong(k, "non è vero o falso");
        return;
    }
    mR.P.boolean(v);
}

void Dispatch::text(const char *k, QString &v, const QString &)
{
    if (!hit())
        return;
    if (mR.P.peek() != '"') {
        mR.wrong(k, "non è un testo");
        return;
    }
    mR.P.string(v);
}

void Dispatch::path(const char *k, QString &v)
{
    if (!hit())
        return;
    if (mR.P.peek() != '"') {
        mR.wrong(k, "non è un testo");
        return;
    }
    QString stored;
    // An empty stored name stays empty instead of naming the folder.
    if (mR.P.string(stored))
        v = stored.isEmpty() ? QString() : resolveIn(mR.folder(), stored);
}

void Dispatch::texts(const char *k, QStringList &v)
{
    if (!hit())
        return;
    if (mR.P.peek() != '[') {
        mR.wrong(k, "non è un elenco");
        return;
    }
    // Built in a local list and assigned only when everything read, so a failure partway leaves
    // `v` as it was.
    QStringList out;
    mR.P.elements([&](qsizetype) {
        if (mR.P.peek() != '"')
            return mR.wrong(k, "contiene un elemento che non è un testo");
        QString s;
        if (!mR.P.string(s))
            return false;
        out.append(s);
        return true;
    });
    if (mR.ok())
        v = out;
}

void Dispatch::paths(const char *k, QStringList &v)
{
    // Tested before texts() runs, because that call advances the count; afterwards `mine` tells
    // whether this member was the one read.
    const bool mine = mCount == mTarget;
    texts(k, v);
    if (mine && mR.ok()) {
        for (QString &p : v)
            p = resolveIn(mR.folder(), p);
    }
}

void Dispatch::optLink(const char *k, bool &has, XeLink &link)
{
    if (!hit())
        return;
    if (mR.P.peek() != '{') {
        mR.wrong(k, "non è un collegamento");
        return;
    }
    // `has` becomes true only when the whole link read without error.
    has = mR.link(link);
}

void Dispatch::links(const char *k, XeLinkSet &set)
{
    if (hit())
        mR.linkSet(k, set);
}

void Dispatch::linkList(const char *k, QList<XeLink> &list)
{
    if (!hit())
        return;
    if (mR.P.peek() != '[') {
        mR.wrong(k, "non è un elenco di collegamenti");
        return;
    }
    // A window keeps its links in one flat list grouped by Id; counting per id refuses a file with
    // more than kMaxLinks links for one id, with the window's own message.
    QHash<qint16, int> perId;
    mR.P.elements([&](qsizetype) {
        if (mR.P.peek() != '{')
            return mR.wrong(k, "contiene un elemento che non è un collegamento");
        XeLink l;
        if (!mR.link(l))
            return false;
        if (++perId[l.Id] > XeLinkSet::kMaxLinks) {
            mR.fail(XeWindow::FullLinkSetText(l.Id));
            return false;
        }
        list.append(l);
        return true;
    });
}

void Dispatch::linkSets(const char *k, QList<XeLinkSet> &sets)
{
    if (!hit())
        return;
    if (mR.P.peek() != '[') {
        mR.wrong(k, "non è un elenco");
        return;
    }
    mR.P.elements([&](qsizetype) {
        XeLinkSet set;
        // Each element must itself be a link list; errors name the outer member.
        if (!mR.linkSet(k, set))
            return false;
        sets.append(set);
        return true;
    });
}

void Dispatch::password(const char *k, XeNodePassword &p)
{
    if (!hit())
        return;
    if (mR.legacy() && mR.P.peek() == '"') {
        // The previous release kept the password as typed. It is hashed
        // when first needed, not here: hashing is slow by design and a
        // document may protect hundreds of nodes. The document reports
        // itself modified, so the next save drops the text.
        QString plain;
        if (mR.P.string(plain))
            p.SetPlain(plain);
        return;
    }
    // Outside the legacy case only the object form is accepted.
    if (mR.P.peek() != '{') {
        mR.wrong(k, "non è una password cifrata");
        return;
    }
    QString salt, hash;
    double iterations = -1;
    bool typesOk = true;
    // A member of the wrong type sets typesOk and is skipped, so the type error is reported once
    // below; unknown names are skipped. A missing member leaves its empty or -1 starting value for
    // SetStored to judge.
    mR.P.members([&](QByteArrayView name) {
        if (name == "salt" || name == "hash") {
            if (mR.P.peek() != '"') {
                typesOk = false;
                return false;
            }
            return mR.P.string(name == "salt" ? salt : hash);
        }
        if (name == "iterations") {
            if (!mR.P.isNumberStart()) {
                typesOk = false;
                return false;
            }
            return mR.P.number(iterations);
        }
        return false;
    });
    if (!mR.ok())
        return;
    // The upper bound is checked before int(iterations), so a larger count is refused with its own
    // message.
    if (typesOk && iterations > XeNodePassword::kMaxIterations) {
        mR.failValue(k, "chiede troppi cicli di cifratura");
        return;
    }
    // Salt and hash are Base64 text; a fractional count or a refusal by SetStored gives the same
    // message.
    if (!typesOk || iterations != std::trunc(iterations)
        || !p.SetStored(QByteArray::fromBase64(salt.toLatin1()), int(iterations), QByteArray::fromBase64(hash.toLatin1())))
        mR.failValue(k, "non è una password cifrata");
}

template <typename T, typename F>
void Dispatch::sub(const char *k, T &o, F visit)
{
    if (!hit())
        return;
    if (mR.P.peek() != '{') {
        mR.wrong(k, "non è un gruppo di impostazioni");
        return;
    }
    // The group's members are read with its visit function, through its own name table.
    mR.fields(o, visit);
}

// ---------------------------------------------------------------- members
// One function per class lists its stored members once, for both directions.
// `O` is the class for reading and the const class for writing.

template <typename V, typename O>
void visitZoom(V &v, O &z)
{
    // The static default object supplies each member's default: the writer leaves out a value
    // equal to it, and a member absent from the file keeps the value the object had before
    // reading.
    static const XeZoomProp d;
    v.num("actionMode", z.ActionMode, d.ActionMode);
    v.num("moveMode", z.MoveMode, d.MoveMode);
    v.num("zoomMode", z.ZoomMode, d.ZoomMode);
    v.flag("active", z.Active, d.Active);
    v.real("factor", z.Factor, d.Factor);
    v.num("glassesHeight", z.GlassesHeight, d.GlassesHeight);
    v.num("glassesWidth", z.GlassesWidth, d.GlassesWidth);
    v.real("glassesFactor", z.GlassesFactor, d.GlassesFactor);
    v.num("moveStep", z.MoveStep, d.MoveStep);
    v.num("offsetX", z.OffsetX, d.OffsetX);
    v.num("offsetY", z.OffsetY, d.OffsetY);
}

template <typename V, typename O>
void visitSkin(V &v, O &s)
{
    static const XeScrollSkin d;
    v.flag("custom", s.Custom, d.Custom);
    v.path("back", s.BackImage);
    v.path("cursorDown", s.CursorDownImage);
    v.path("cursorUp", s.CursorUpImage);
    v.path("lessDown", s.LessDownImage);
    v.path("lessUp", s.LessUpImage);
    v.path("moreDown", s.MoreDownImage);
    v.path("moreUp", s.MoreUpImage);
}

// Named lambda objects give each group a single visit type, so memberIndex builds one table per
// group; the member lists of borders and effects come from those classes' own Visit functions.
const auto borderMembers = [](auto &v, auto &o) { XeFxBorder::Visit(v, o); };
const auto effectMembers = [](auto &v, auto &o) { XeFxEffect::Visit(v, o); };
const auto zoomMembers = [](auto &v, auto &o) { visitZoom(v, o); };
const auto skinMembers = [](auto &v, auto &o) { visitSkin(v, o); };

template <typename V, typename O>
void visitButton(V &v, O &b)
{
    static const XeButton d;
    // Ids are written like any number, but readItems refuses two items with the same non-zero id
    // and numbers those stored as 0.
    v.id("id", b.Id, d.Id);
    v.num("left", b.Left, d.Left);
    v.num("top", b.top, d.top);
    v.num("width", b.Width, d.Width);
    v.num("height", b.Height, d.Height);
    v.text("caption", b.Caption, d.Caption);
    v.text("fontName", b.FontName, d.FontName);
    v.real("fontSize", b.FontSize, d.FontSize);
    v.flag("fontBold", b.FontBold, d.FontBold);
    v.flag("fontItalic", b.FontItalic, d.FontItalic);
    v.flag("fontUnderline", b.FontUnderline, d.FontUnderline);
    v.flag("fontStrikethru", b.FontStrikethru, d.FontStrikethru);
    v.num("fontColor", b.FontColor, d.FontColor);
    v.num("backColor", b.BackColor, d.BackColor);
    v.num("shape", b.Shape, d.Shape);
    v.flag("transparent", b.Transparent, d.Transparent);
    v.flag("remanent", b.Remanent, d.Remanent);
    v.path("upImage", b.UpImage);
    v.path("downImage", b.DownImage);
    v.path("mousemoveImage", b.MousemoveImage);
    v.path("pointer", b.Pointer);
    v.path("sound", b.SndFile);
    v.flag("animEnabled", b.AnimEnabled, d.AnimEnabled);
    v.paths("animFrames", b.AnimFrames);
    v.num("animInterval", b.AnimInterval, d.AnimInterval);
    v.sub("effect", b.FxEffect, effectMembers);
    v.num("imageField", b.ImageFieldId, d.ImageFieldId, 0, 32767);
    v.path("imageFieldFile", b.ImageFieldFile);
    v.flag("checkButton", b.CheckButton, d.CheckButton);
    v.text("variable", b.Variable, d.Variable);
    v.flag("value", b.Value, d.Value);
    v.text("tag", b.Tag, d.Tag);
    v.links("links", b.Links);
    v.text("conditions", b.Conditions, d.Conditions);
    v.linkSets("conditionLinks", b.CondLinks);
}

template <typename V, typename O>
void visitTextField(V &v, O &f)
{
    static const XeTextField d;
    v.id("id", f.Id, d.Id);
    v.num("left", f.Left, d.Left);
    v.num("top", f.top, d.top);
    v.num("width", f.Width, d.Width);
    v.num("height", f.Height, d.Height);
    v.flag("combo", f.Combo, d.Combo);
    v.text("text", f.Text, d.Text);
    v.text("fontName", f.FontName, d.FontName);
    v.real("fontSize", f.FontSize, d.FontSize);
    v.flag("fontBold", f.FontBold, d.FontBold);
    v.flag("fontItalic", f.FontItalic, d.FontItalic);
    v.flag("fontUnderline", f.FontUnderline, d.FontUnderline);
    v.num("fontColor", f.FontColor, d.FontColor);
    v.num("backColor", f.BackColor, d.BackColor);
    v.flag("transparent", f.Transparent, d.Transparent);
    v.num("alignment", f.Alignment, d.Alignment);
    v.flag("multiLine", f.MultiLine, d.MultiLine);
    v.flag("locked", f.Locked, d.Locked);
    v.num("maxLength", f.MaxLength, d.MaxLength);
    v.sub("border", f.FxBorder, borderMembers);
    v.optLink("link", f.HasLink, f.Link);
    v.text("tag", f.Tag, d.Tag);
}

template <typename V, typename O>
void visitImageField(V &v, O &f)
{
    static const XeImageField d;
    v.id("id", f.Id, d.Id);
    v.num("left", f.Left, d.Left);
    v.num("top", f.top, d.top);
    v.num("width", f.Width, d.Width);
    v.num("height", f.Height, d.Height);
    v.path("file", f.FileName);
    v.num("shape", f.Shape, d.Shape);
    v.flag("stretch", f.Stretch, d.Stretch);
    v.num("backColor", f.BackColor, d.BackColor);
    v.flag("transparent", f.Transparent, d.Transparent);
    v.sub("border", f.FxBorder, borderMembers);
    v.sub("effect", f.FxEffect, effectMembers);
    v.optLink("link", f.HasLink, f.Link);
    v.text("tag", f.Tag, d.Tag);
}

// The window's own settings; kind, id and collections are handled apart.
template <typename V, typename O>
void visitWindow(V &v, O &w)
{
    // Kind, id and the four collections are left out here because writeWindow and readWindows
    // handle them.
    static const XeWindow d;
    v.path("file", w.FileName);
    v.flag("primary", w.Primary, d.Primary);
    v.num("left", w.Left, d.Left);
    v.num("top", w.top, d.top);
    v.num("width", w.Width, d.Width);
    v.num("height", w.Height, d.Height);
    v.num("backColor", w.BackColor, d.BackColor);
    v.num("scrollBars", w.ScrollBars, d.ScrollBars);
    v.flag("transpBackg", w.TranspBackg, d.TranspBackg);
    v.flag("optLock", w.OptLock, d.OptLock);
    v.sub("border", w.FxBorder, borderMembers);
    v.sub("effect", w.FxEffect, effectMembers);
    v.text("tag", w.Tag, d.Tag);
    v.num("scrollVValue", w.ScrollVValue, d.ScrollVValue);
    v.num("scrollHValue", w.ScrollHValue, d.ScrollHValue);
    v.sub("customScrollH", w.CustomScrollH, skinMembers);
    v.sub("customScrollV", w.CustomScrollV, skinMembers);
    v.num("imageMode", w.ImageMode, d.ImageMode);
    v.sub("zoom", w.ZoomProp, zoomMembers);
    v.flag("viewCaptions", w.ViewCaptions, d.ViewCaptions);
    v.num("fontColor", w.FontColor, d.FontColor);
    v.num("frameBorderColor", w.FrameBorderColor, d.FrameBorderColor);
    v.num("frameBorderWidth", w.FrameBorderWidth, d.FrameBorderWidth);
    v.num("frameColor", w.FrameColor, d.FrameColor);
    v.num("frameDistance", w.FrameDistance, d.FrameDistance);
    v.num("frameWidth", w.FrameWidth, d.FrameWidth);
    v.num("shape", w.Shape, d.Shape);
    v.num("selectedTextColor", w.SelectedTextColor, d.SelectedTextColor);
    v.num("selectedSlideColor", w.SelectedSlideColor, d.SelectedSlideColor);
    v.num("slideHeight", w.SlideHeight, d.SlideHeight);
    v.num("slideWidth", w.SlideWidth, d.SlideWidth);
    v.text("description", w.Description, d.Description);
    v.flag("optLoop", w.OptLoop, d.OptLoop);
    v.flag("optToolBar", w.OptToolBar, d.OptToolBar);
    v.num("speed", w.Speed, d.Speed);
    v.flag("stopSound", w.StopSound, d.StopSound);
    v.flag("autoPlay", w.AutoPlay, d.AutoPlay);
    v.flag("enabled", w.Enabled, d.Enabled);
    v.text("query", w.Query, d.Query);
}

template <typename V, typename O>
void visitNodeProp(V &v, O &p)
{
    static const XeNodeProp d;
    v.flag("noEffectsOnBack", p.NoEffectsOnBack, d.NoEffectsOnBack);
    v.password("password", p.Password);
    v.flag("section", p.Section, d.Section);
    v.flag("stopPrevSound", p.StopPrevSound, d.StopPrevSound);
    v.num("rndType", p.RndType, d.RndType);
    v.id("rndExitNodes", p.RndExitNodes, d.RndExitNodes);
    v.links("startLinks", p.StartLink);
}

template <typename V, typename O>
void visitNode(V &v, O &n)
{
    static const XeNode d;
    v.path("sound", n.SndFile);
    v.num("state", n.State, d.State);
    v.flag("canBeFound", n.CanBeFound, d.CanBeFound);
    v.text("description", n.Description, d.Description);
    // The node's properties, password and start links included, are one nested group, left out
    // when all are at their defaults.
    v.sub("prop", n.Prop, [](auto &pv, auto &po) { visitNodeProp(pv, po); });
}

template <typename V, typename O>
void visitPrefs(V &v, O &p)
{
    static const XeDocPrefs d;
    v.num("width", p.Width, d.Width);
    v.num("height", p.Height, d.Height);
    v.num("backColor", p.BackColor, d.BackColor);
    v.path("buttonPointer", p.ButtonPointer);
    v.path("docPointer", p.DocPointer);
    v.path("buttonSound", p.ButtonSound);
    v.path("frameSound", p.FrameSound);
    v.path("endImage", p.EndImage);
    v.num("endDuration", p.EndDuration, d.EndDuration);
    v.flag("askOnQuit", p.AskOnQuit, d.AskOnQuit);
    v.num("language", p.Language, d.Language);
    v.paths("soundTrack", p.SoundTrack);
    v.text("title", p.Title, d.Title);
    v.text("author", p.Author, d.Author);
    v.text("comment", p.Comment, d.Comment);
}

// The document's own members; nodes are handled apart.
template <typename V, typename O>
void visitDocument(V &v, O &doc)
{
    // The document's nodes are not in this list: Write appends them and Read takes "nodes" as a
    // special name.
    v.sub("prefs", doc.Prefs, [](auto &pv, auto &po) { visitPrefs(pv, po); });
    v.texts("variables", doc.Variables);
}

// ---------------------------------------------------------------- windows

void writeWindow(DocumentWriter &w, const XeWindow &win)
{
    // Kind and id are written even when 0, unlike other members; the reader refuses a window whose
    // kind is missing or invalid.
    w.key("kind");
    w.out() += QByteArray::number(win.WinType);
    w.key("id");
    w.out() += QByteArray::number(win.Id);
    visitWindow(w, win);
    w.objects("buttons", win.Btn(), [](auto &v, auto &o) { visitButton(v, o); });
    w.linkList("links", win.Lnk());
    w.objects("textFields", win.Txf(), [](auto &v, auto &o) { visitTextField(v, o); });
    w.objects("imageFields", win.Imf(), [](auto &v, auto &o) { visitImageField(v, o); });
}

// Items stored without an id (0) get ids above every stored one, so that no
// id a link names changes. False when the 16-bit ids run out.
template <typename List, typename IdOf>
bool giveMissingIds(List &items, const QSet<qint16> &stored, IdOf idOf)
{
    // Numbering starts above the largest stored id: with stored ids 3 and 7, three items stored as
    // 0 get 8, 9 and 10. Reaching 32767 with an unnumbered item left answers false.
    qint16 next = 0;
    for (qint16 id : stored)
        next = qMax(next, id);
    for (auto &item : items) {
        qint16 &id = idOf(item);
        if (id == 0) {
            if (next == std::numeric_limits<qint16>::max())
                return false;
            id = ++next;
        }
    }
    return true;
}

// Reads the items of one collection; ids of 0 are given the next free id,
// two items with one id are refused (links could not tell them apart).
template <typename T, typename F>
void readItems(Reader &r, const char *k, const QString &what, QList<T> &out, F visit)
{
    // `used` collects every id, 0 included; 0 may repeat, but any other id only once.
    QSet<qint16> used;
    r.objects(k, what, [&](Reader &item) {
        T value;
        if (!item.fields(value, visit))
            return;
        if (value.Id != 0 && used.contains(value.Id))
            return item.fail(QStringLiteral("identificativo già usato (%1)").arg(value.Id));
        used.insert(value.Id);
        out.append(std::move(value));
    });
    // Missing ids are given only after the whole collection read, so they land above every id
    // stored anywhere in it.
    if (r.ok() && !giveMissingIds(out, used, [](T &value) -> qint16 & { return value.Id; }))
        r.fail(QStringLiteral("troppi elementi senza identificativo"));
}

void readWindows(Reader &nr, XeNode &node, XeDocument &into)
{
    std::vector<std::unique_ptr<XeWindow>> windows;
    QSet<qint16> windowIds;
    nr.objects("windows", QStringLiteral("finestra"), [&](Reader &wr) {
        // Each window starts as the Background kind. "kind" and "id" are read by the special
        // handler; a kind that is absent or not a number leaves kindText as "mancante" for the
        // error below.
        auto win = std::make_unique<XeWindow>(XeWindow::Background, &into);
        QString kindText = QStringLiteral("mancante");
        bool kindOk = false;
        bool hasButtons = false, hasLinks = false, hasTextFields = false, hasImageFields = false;
        wr.fields(*win, [](auto &v, auto &o) { visitWindow(v, o); }, [&](QByteArrayView name) {
            if (name == "kind") {
                double kind = 0;
                if (!wr.P.isNumberStart())
                    return false;   // skipped: reported as missing below
                // A malformed number has already reported a syntax error; answering true keeps the
                // value from being skipped over.
                if (!wr.P.number(kind))
                    return true;
                kindText = QString::number(kind);
                kindOk = kind == std::trunc(kind) && XeWindow::IsValidKind(int(kind));
                if (kindOk)
                    win->WinType = int(kind);
                return true;
            }
            if (name == "id") {
                // A one-off Dispatch aimed at member 0 reads the id with the same integer checks
                // as other members.
                Dispatch(wr, 0).id("id", win->Id, qint16(0));
                return true;
            }
            if (name == "buttons") {
                hasButtons = true;
                readItems(wr, "buttons", QStringLiteral("pulsante"), XeWindowStore::Btn(*win), [](auto &v, auto &o) { visitButton(v, o); });
                return true;
            }
            if (name == "links") {
                hasLinks = true;
                Dispatch(wr, 0).linkList("links", XeWindowStore::Lnk(*win));
                return true;
            }
            if (name == "textFields") {
                hasTextFields = true;
                readItems(wr, "textFields", QStringLiteral("campo testo"), XeWindowStore::Txf(*win), [](auto &v, auto &o) { visitTextField(v, o); });
                return true;
            }
            if (name == "imageFields") {
                hasImageFields = true;
                readItems(wr, "imageFields", QStringLiteral("campo immagine"), XeWindowStore::Imf(*win), [](auto &v, auto &o) { visitImageField(v, o); });
                return true;
            }
            return false;
        });
        if (!wr.ok())
            return;
        if (!kindOk)
            return wr.fail(QStringLiteral("tipo di finestra sconosciuto (%1)").arg(kindText));
        if (win->Id != 0 && windowIds.contains(win->Id))
            return wr.fail(QStringLiteral("identificativo della finestra già usato (%1)").arg(win->Id));
        const auto refusal = [&](const QString &collection) {
            wr.fail(XeWindow::NoCollectionText(win->WinType, collection));
        };
        // The presence of each collection is checked against the kind only after the whole window
        // was read, so the order of members in the file does not matter.
        if (hasButtons && !XeWindow::KindHasButtons(win->WinType))
            return refusal(QStringLiteral("pulsanti"));
        if (hasLinks && !XeWindow::KindHasLinks(win->WinType))
            return refusal(QStringLiteral("collegamenti"));
        if (hasTextFields && !XeWindow::KindHasFields(win->WinType))
            return refusal(QStringLiteral("campi testo"));
        if (hasImageFields && !XeWindow::KindHasFields(win->WinType))
            return refusal(QStringLiteral("campi immagine"));
        windowIds.insert(win->Id);
        windows.push_back(std::move(win));
    });
    if (!nr.ok())
        return;
    // Windows join the node only after all of them read and got ids, in stored order with their
    // own Primary flag; a failure adds none of them.
    if (!giveMissingIds(windows, windowIds, [](auto &win) -> qint16 & { return win->Id; }))
        return nr.fail(QStringLiteral("troppe finestre senza identificativo"));
    for (auto &win : windows) {
        const bool primary = win->Primary;
        node.AddWindow(primary, std::move(win));
    }
}

void readNodes(Reader &r, XeDocument &into)
{
    r.objects("nodes", QStringLiteral("nodo"), [&](Reader &nr) {
        // Checked before the node is read, so the node-specific message wins: the limit passed to
        // objects is one more than kMaxNodes and is never reached first.
        if (into.NodeCount() >= XeDocument::kMaxNodes)
            return nr.fail(QStringLiteral("troppi nodi"));
        auto node = std::make_unique<XeNode>(&into);
        nr.fields(*node, [](auto &v, auto &o) { visitNode(v, o); }, [&](QByteArrayView name) {
            if (name != "windows")
                return false;
            readWindows(nr, *node, into);
            return true;
        });
        // The node is added only after it read without error.
        if (nr.ok())
            into.AddNode(std::move(node));
    }, XeDocument::kMaxNodes + 1);
}

// ---------------------------------------------------------------- names

// Visits every file name an object holds: members through `path`, names in
// link data through `linkName`; everything else is passed by.
class PathMapper
{
public:
    // Runs the same visit functions to rewrite file names: members reached through path and paths
    // go through map.path, and link data through LinkData::MapFiles with map.linkName; every other
    // member is passed by, and a missing function leaves its names as they are.
    explicit PathMapper(const XeDocumentFile::PathMap &map) : mMap(map) {}

    template <typename... A> void num(const char *, A &&...) {}
    template <typename... A> void id(const char *, A &&...) {}
    template <typename... A> void real(const char *, A &&...) {}
    template <typename... A> void color(const char *, A &&...) {}
    template <typename... A> void flag(const char *, A &&...) {}
    template <typename... A> void text(const char *, A &&...) {}
    template <typename... A> void texts(const char *, A &&...) {}
    template <typename... A> void password(const char *, A &&...) {}
    void path(const char *, QString &v)
    {
        if (!v.isEmpty() && mMap.path)
            v = mMap.path(v);
    }
    void paths(const char *k, QStringList &v)
    {
        for (QString &p : v)
            path(k, p);
    }
    void link(XeLink &l)
    {
        if (mMap.linkName)
            LinkData::MapFiles(l, mMap.linkName);
    }
    void optLink(const char *, bool &, XeLink &l) { link(l); }
    void links(const char *, XeLinkSet &set)
    {
        for (XeLink &l : set)
            link(l);
    }
    void linkList(const char *, QList<XeLink> &list)
    {
        for (XeLink &l : list)
            link(l);
    }
    void linkSets(const char *k, QList<XeLinkSet> &sets)
    {
        for (XeLinkSet &set : sets)
            links(k, set);
    }
    // Nested groups are visited with the same mapper, so names inside scroll skins and other
    // groups are reached as well.
    template <typename T, typename F> void sub(const char *, T &o, F visit) { visit(*this, o); }

private:
    const XeDocumentFile::PathMap &mMap;
};

} // namespace

void XeDocumentFile::MapPaths(XeWindow &window, const PathMap &map)
{
    PathMapper m(map);
    // visitWindow covers the window's own settings; its link list is mapped explicitly below, as
    // it is not among them.
    visitWindow(m, window);
    for (XeButton &b : XeWindowStore::Btn(window))
        visitButton(m, b);
    m.linkList("links", XeWindowStore::Lnk(window));
    for (XeTextField &f : XeWindowStore::Txf(window))
        visitTextField(m, f);
    for (XeImageField &f : XeWindowStore::Imf(window))
        visitImageField(m, f);
}

void XeDocumentFile::MapPaths(XeNode &node, const PathMap &map)
{
    PathMapper m(map);
    // The node's own names, start links included, then each of its windows, numbered from 1.
    visitNode(m, node);
    for (int i = 1; i <= node.WinCount(); ++i)
        MapPaths(*node.Win(i), map);
}

// ---------------------------------------------------------------- document

QByteArray XeDocumentFile::Write(const XeDocument &document, const QString &folder)
{
    QByteArray out;
    // A size guess to spare most reallocations; the text may grow past it.
    out.reserve(4096 + qsizetype(document.NodeCount()) * 2048);
    DocumentWriter root(out, folder);
    // Format, tag and version come first in the text, though the reader accepts them anywhere in
    // the object.
    root.text("format", FormatName(), QString());
    root.text("tag", XeDocument::CurrentTag(), QString());
    root.num("version", kVersion, 0);
    visitDocument(root, document);
    // "nodes" is always written, even as "[]"; a document without nodes is refused on reading.
    root.key("nodes");
    out += '[';
    for (size_t i = 0; i < document.mNodes.size(); ++i) {
        if (i)
            out += ',';
        const XeNode &node = *document.mNodes[i];
        DocumentWriter n(out, folder);
        visitNode(n, node);
        // The windows member is left out for a node without windows.
        if (node.WinCount() > 0) {
            n.key("windows");
            out += '[';
            for (int w = 1; w <= node.WinCount(); ++w) {
                if (w > 1)
                    out += ',';
                DocumentWriter win(out, folder);
                writeWindow(win, *node.Win(w));
                win.end();
            }
            out += ']';
        }
        n.end();
    }
    out += ']';
    root.end();
    // A trailing newline, which the reader's end check takes as whitespace.
    out += '\n';
    return out;
}

bool XeDocumentFile::Read(const QByteArray &bytes, const QString &folder, XeDocument &into, QString *error)
{
    // Both passes report into `problem`; only the first error reported is kept.
    QString problem;
    auto invalid = [&](const QString &detail) {
        *error = detail.isEmpty() ? QStringLiteral("Formato del file non valido.")
                                  : QStringLiteral("Formato del file non valido: %1.").arg(detail);
        return false;
    };

    // First the format, tag and version, wherever they stand: they decide
    // how the rest is read.
    QString format, tag;
    double version = -1;
    {
        DocumentParser p(bytes, &problem);
        // A top level that is no object: for empty input, a string or a number the error is at
        // once; otherwise the value is skipped to find where it breaks, then trailing bytes are
        // checked. Well-formed non-objects such as "[]" report nothing and get the plain message
        // "Formato del file non valido."
        if (p.peek() != '{') {
            if (p.atEnd() || p.peek() == '"' || p.isNumberStart())
                p.syntax();
            if (problem.isEmpty())
                p.skip();
            if (problem.isEmpty() && !p.atEnd())
                p.syntax();
            return invalid(problem);
        }
        // The whole object is scanned, so a syntax error anywhere is found before anything enters
        // `into`; these three names of the wrong type are skipped and leave their starting values.
        p.members([&](QByteArrayView name) {
            if (name == "format" && p.peek() == '"')
                return p.string(format);
            if (name == "tag" && p.peek() == '"')
                return p.string(tag);
            if (name == "version" && p.isNumberStart())
                return p.number(version);
            return false;
        });
        if (problem.isEmpty() && !p.atEnd())
            p.syntax();
        if (!problem.isEmpty())
            return invalid(problem);
    }
    if (format != FormatName())
        return invalid({});
    const bool legacy = tag == XeDocument::PreviousTag();
    if (tag != XeDocument::CurrentTag() && !legacy)
        return invalid(QStringLiteral("versione del documento sconosciuta"));
    // A missing or fractional version stays below 1 or unequal to its integer part; -1 from the
    // start is refused here.
    if (version < 1 || version != std::trunc(version))
        return invalid(QStringLiteral("versione del documento sconosciuta"));
    if (version > kVersion) {
        *error = QStringLiteral("Il documento è stato salvato da una versione più recente del programma.");
        return false;
    }

    DocumentParser p(bytes, &problem);
    // A second parser starts again from the first byte. With no Where, errors at the top level
    // carry no location.
    Reader r(p, folder, nullptr, legacy);
    bool sawNodes = false;
    // Values go straight into `into` as they are read, so after a failure it may hold part of the
    // file.
    r.fields(into, [](auto &v, auto &doc) { visitDocument(v, doc); }, [&](QByteArrayView name) {
        if (name != "nodes")
            return false;
        sawNodes = true;
        readNodes(r, into);
        return true;
    });
    if (!problem.isEmpty())
        return invalid(problem);
    // A file with no "nodes" member and one with an empty list are refused alike.
    if (!sawNodes || into.NodeCount() == 0) {
        *error = QStringLiteral("Il documento non contiene nessun nodo.");
        return false;
    }
    into.mFormatTag = tag;
    // A previous-release file reports itself modified, so the next save rewrites it in the current
    // format.
    into.mModified = legacy;
    return true;
}
