#include "XeDocumentFile.h"

#include "XeDocument.h"
#include "XeUtility.h"

#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>

namespace {

constexpr int kMaxItems = 32767;   // windows, buttons, fields: 16-bit ids

QLatin1StringView key(const char *k) { return QLatin1StringView(k); }

// Paths in memory are clean and absolute; most sit below the document folder,
// and most stored names are plain relative ones. These fast paths give the
// same results as XeUtility's general functions for those cases.
bool isPlainRelative(const QString &p)
{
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
    if (path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/')) {
        const QString rest = path.mid(folder.size() + 1);
        if (isPlainRelative(rest))
            return rest;
    }
    return XeUtility::RelativePath(folder, path);
}

QString resolveIn(const QString &folder, const QString &stored)
{
    if (isPlainRelative(stored) && folder.startsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('/')))
        return folder + QLatin1Char('/') + stored;
    return XeUtility::ResolvePath(stored, folder);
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

void appendLink(QByteArray &out, const XeLink &l)
{
    out += "{\"action\":";
    out += QByteArray::number(l.Action);
    if (!l.Data.isEmpty()) {
        out += ",\"data\":";
        appendString(out, l.Data);
    }
    if (l.Id != 0) {
        out += ",\"id\":";
        out += QByteArray::number(l.Id);
    }
    out += '}';
}

template <typename List>
void appendLinks(QByteArray &out, const List &links)
{
    out += '[';
    bool first = true;
    for (const XeLink &l : links) {
        if (!first)
            out += ',';
        first = false;
        appendLink(out, l);
    }
    out += ']';
}

// Writes one JSON object member by member; a member equal to its default
// is left out.
class Writer
{
public:
    Writer(QByteArray &out, const QString &folder) : mOut(out), mFolder(folder) { mOut += '{'; }

    void end() { mOut += '}'; }
    bool isEmpty() const { return mFirst; }
    QByteArray &out() { return mOut; }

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
    void id(const char *k, qint16 v, qint16 d) { num(k, v, d); }
    void real(const char *k, double v, double d)
    {
        // JSON has no NaN or infinity: such a value is stored as the default.
        if (v != d && std::isfinite(v)) {
            key(k);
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
            appendString(mOut, asPaths ? relativeTo(mFolder, v.at(i)) : v.at(i));
        }
        mOut += ']';
    }
    void paths(const char *k, const QStringList &v) { texts(k, v, true); }
    void optLink(const char *k, const bool &has, const XeLink &link)
    {
        if (has) {
            key(k);
            appendLink(mOut, link);
        }
    }
    void links(const char *k, const XeLinkSet &set)
    {
        if (!set.isEmpty()) {
            key(k);
            appendLinks(mOut, set);
        }
    }
    void linkList(const char *k, const QList<XeLink> &list)
    {
        if (!list.isEmpty()) {
            key(k);
            appendLinks(mOut, list);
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
            appendLinks(mOut, sets.at(i));
        }
        mOut += ']';
    }
    void password(const char *k, const XeNodePassword &p)
    {
        if (p.isEmpty())
            return;
        key(k);
        mOut += "{\"salt\":\"" + p.Salt().toBase64() + "\",\"iterations\":" + QByteArray::number(p.Iterations())
                + ",\"hash\":\"" + p.Hash().toBase64() + "\"}";
    }
    template <typename T, typename F>
    void sub(const char *k, const T &o, F visit)
    {
        const qsizetype mark = mOut.size();
        const bool wasFirst = mFirst;
        key(k);
        Writer w(mOut, mFolder);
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
        if (items.isEmpty())
            return;
        key(k);
        mOut += '[';
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i)
                mOut += ',';
            Writer w(mOut, mFolder);
            visit(w, items.at(i));
            w.end();
        }
        mOut += ']';
    }

private:
    QByteArray &mOut;
    const QString &mFolder;
    bool mFirst = true;
};

// ---------------------------------------------------------------- reading

// Where a reader is: "nodo 2, finestra 1, pulsante 3". Kept as a chain of
// labels and written out only for an error.
struct Where
{
    const Where *parent = nullptr;
    QString what;
    qsizetype index = 0;

    QString text() const
    {
        QString own = what + QLatin1Char(' ') + QString::number(index);
        if (!parent)
            return own;
        return parent->text() + QStringLiteral(", ") + own;
    }
};

// Reads one JSON object into a model object. The first problem found is
// kept, with where it happened; later reads are skipped.
class Reader
{
public:
    Reader(const QJsonObject &o, const QString &folder, const Where *where, QString *error, bool legacy)
        : obj(o), mFolder(folder), mWhere(where), mError(error), mLegacy(legacy) {}

    QJsonObject obj;

    bool ok() const { return mError->isEmpty(); }
    void fail(const QString &problem)
    {
        if (mError->isEmpty())
            *mError = mWhere ? mWhere->text() + QStringLiteral(": ") + problem : problem;
    }
    void failValue(const char *k, const char *problem)
    {
        fail(QStringLiteral("il valore di \"%1\" %2").arg(QString::fromLatin1(k), QString::fromUtf8(problem)));
    }

    void num(const char *k, qint32 &v, qint32) { integer(k, v); }
    void id(const char *k, qint16 &v, qint16) { integer(k, v); }
    void real(const char *k, double &v, double)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isDouble() || !std::isfinite(j.toDouble()))
            return failValue(k, "non è un numero");
        v = j.toDouble();
    }
    void flag(const char *k, bool &v, bool)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isBool())
            return failValue(k, "non è vero o falso");
        v = j.toBool();
    }
    void text(const char *k, QString &v, const QString &)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isString())
            return failValue(k, "non è un testo");
        v = j.toString();
    }
    void path(const char *k, QString &v)
    {
        QString stored;
        text(k, stored, QString());
        if (!stored.isEmpty())
            v = resolveIn(mFolder, stored);
    }
    void texts(const char *k, QStringList &v)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isArray())
            return failValue(k, "non è un elenco");
        QStringList out;
        for (const QJsonValue &e : j.toArray()) {
            if (!e.isString())
                return failValue(k, "contiene un elemento che non è un testo");
            out.append(e.toString());
        }
        v = out;
    }
    void paths(const char *k, QStringList &v)
    {
        if (value(k).isUndefined())
            return;
        QStringList stored;
        texts(k, stored);
        if (!ok())
            return;
        v.clear();
        for (const QString &p : stored)
            v.append(resolveIn(mFolder, p));
    }
    void optLink(const char *k, bool &has, XeLink &link)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isObject())
            return failValue(k, "non è un collegamento");
        has = readLink(j.toObject(), link);
    }
    void links(const char *k, XeLinkSet &set)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        readSet(k, j, set);
    }
    void linkList(const char *k, QList<XeLink> &list)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isArray())
            return failValue(k, "non è un elenco di collegamenti");
        QHash<qint16, int> perId;
        for (const QJsonValue &e : j.toArray()) {
            XeLink link;
            if (!e.isObject())
                return failValue(k, "contiene un elemento che non è un collegamento");
            if (!readLink(e.toObject(), link))
                return;
            if (++perId[link.Id] > XeLinkSet::kMaxLinks)
                return fail(QStringLiteral("più di quattro collegamenti con l'identificativo %1").arg(link.Id));
            list.append(link);
        }
    }
    void linkSets(const char *k, QList<XeLinkSet> &sets)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isArray())
            return failValue(k, "non è un elenco");
        for (const QJsonValue &e : j.toArray()) {
            XeLinkSet set;
            if (!readSet(k, e, set))
                return;
            sets.append(set);
        }
    }
    void password(const char *k, XeNodePassword &p)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (mLegacy && j.isString()) {
            // The previous release kept the password as typed: hash it now;
            // the document reports itself modified, so the next save drops it.
            p.Set(j.toString());
            return;
        }
        if (!j.isObject())
            return failValue(k, "non è una password cifrata");
        const QJsonObject o = j.toObject();
        const QJsonValue salt = o.value(QStringLiteral("salt"));
        const QJsonValue hash = o.value(QStringLiteral("hash"));
        const QJsonValue iterations = o.value(QStringLiteral("iterations"));
        if (!salt.isString() || !hash.isString() || !iterations.isDouble()
            || !p.SetStored(QByteArray::fromBase64(salt.toString().toLatin1()), iterations.toInt(-1),
                            QByteArray::fromBase64(hash.toString().toLatin1())))
            failValue(k, "non è una password cifrata");
    }
    template <typename T, typename F>
    void sub(const char *k, T &o, F visit)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isObject())
            return failValue(k, "non è un gruppo di impostazioni");
        Reader r(j.toObject(), mFolder, mWhere, mError, mLegacy);
        visit(r, o);
    }

    // An array of objects; each gets its own reader named `what` + position.
    template <typename F>
    void objects(const char *k, const QString &what, F each)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        if (!j.isArray())
            return failValue(k, "non è un elenco");
        const QJsonArray a = j.toArray();
        if (a.size() > kMaxItems)
            return failValue(k, "contiene troppi elementi");
        Where here{mWhere, what, 0};
        for (qsizetype i = 0; i < a.size() && ok(); ++i) {
            if (!a.at(i).isObject())
                return failValue(k, "contiene un elemento non valido");
            here.index = i + 1;
            Reader r(a.at(i).toObject(), mFolder, &here, mError, mLegacy);
            each(r);
        }
    }

private:
    QJsonValue value(const char *k) const
    {
        if (!ok())
            return QJsonValue(QJsonValue::Undefined);
        return obj.value(key(k));
    }
    template <typename I>
    void integer(const char *k, I &v)
    {
        const QJsonValue j = value(k);
        if (j.isUndefined())
            return;
        const double d = j.toDouble();
        if (!j.isDouble() || !std::isfinite(d) || d != std::trunc(d) || d < double(std::numeric_limits<I>::min())
            || d > double(std::numeric_limits<I>::max()))
            return failValue(k, "non è un numero intero valido");
        v = I(d);
    }
    bool readLink(const QJsonObject &o, XeLink &link)
    {
        Reader r(o, mFolder, mWhere, mError, mLegacy);
        r.num("action", link.Action, 0);
        r.text("data", link.Data, QString());
        r.id("id", link.Id, 0);
        return ok();
    }
    bool readSet(const char *k, const QJsonValue &j, XeLinkSet &set)
    {
        if (!j.isArray()) {
            failValue(k, "non è un insieme di collegamenti");
            return false;
        }
        const QJsonArray a = j.toArray();
        if (a.size() > XeLinkSet::kMaxLinks) {
            fail(QStringLiteral("più di quattro collegamenti in un insieme"));
            return false;
        }
        for (const QJsonValue &e : a) {
            XeLink link;
            if (!e.isObject()) {
                failValue(k, "contiene un elemento che non è un collegamento");
                return false;
            }
            if (!readLink(e.toObject(), link))
                return false;
            set.Add(link);
        }
        return true;
    }

    QString mFolder;
    const Where *mWhere;
    QString *mError;
    bool mLegacy;
};

// ---------------------------------------------------------------- members
// One function per class lists its stored members once, for both directions.
// `O` is the class for reading and the const class for writing.

template <typename V, typename O>
void visitBorder(V &v, O &b)
{
    static const XeFxBorder d;
    v.num("style", b.Style, d.Style);
    v.num("width", b.Width, d.Width);
    v.num("color", b.Color, d.Color);
    v.num("innerStyle", b.InnerStyle, d.InnerStyle);
    v.num("innerWidth", b.InnerWidth, d.InnerWidth);
    v.num("innerColor", b.InnerColor, d.InnerColor);
    v.num("outerStyle", b.OuterStyle, d.OuterStyle);
    v.num("outerWidth", b.OuterWidth, d.OuterWidth);
    v.num("outerColor", b.OuterColor, d.OuterColor);
}

template <typename V, typename O>
void visitEffect(V &v, O &e)
{
    static const XeFxEffect d;
    v.num("mode", e.Mode, d.Mode);
    v.num("direction", e.Direction, d.Direction);
    v.num("speed", e.Speed, d.Speed);
    v.num("delay", e.Delay, d.Delay);
    v.path("sound", e.SndFile);
}

template <typename V, typename O>
void visitZoom(V &v, O &z)
{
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

const auto border = [](auto &v, auto &o) { visitBorder(v, o); };
const auto effect = [](auto &v, auto &o) { visitEffect(v, o); };
const auto zoom = [](auto &v, auto &o) { visitZoom(v, o); };
const auto skin = [](auto &v, auto &o) { visitSkin(v, o); };

template <typename V, typename O>
void visitButton(V &v, O &b)
{
    static const XeButton d;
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
    v.sub("effect", b.FxEffect, effect);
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
    v.sub("border", f.FxBorder, border);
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
    v.sub("border", f.FxBorder, border);
    v.sub("effect", f.FxEffect, effect);
    v.optLink("link", f.HasLink, f.Link);
    v.text("tag", f.Tag, d.Tag);
}

// The window's own settings; kind, id and collections are handled apart.
template <typename V, typename O>
void visitWindow(V &v, O &w)
{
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
    v.sub("border", w.FxBorder, border);
    v.sub("effect", w.FxEffect, effect);
    v.text("tag", w.Tag, d.Tag);
    v.num("scrollVValue", w.ScrollVValue, d.ScrollVValue);
    v.num("scrollHValue", w.ScrollHValue, d.ScrollHValue);
    v.sub("customScrollH", w.CustomScrollH, skin);
    v.sub("customScrollV", w.CustomScrollV, skin);
    v.num("imageMode", w.ImageMode, d.ImageMode);
    v.sub("zoom", w.ZoomProp, zoom);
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

// ---------------------------------------------------------------- windows

void writeWindow(Writer &w, const XeWindow &win)
{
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

// Reads the items of one collection; ids of 0 are given the next free id,
// two items with one id are refused (links could not tell them apart).
template <typename T, typename F>
void readItems(Reader &r, const char *k, const QString &what, bool allowed, const QString &refusal, QList<T> &out, F visit)
{
    if (!r.obj.contains(key(k)) || !r.ok())
        return;
    if (!allowed)
        return r.fail(refusal);
    QSet<qint16> used;
    out.reserve(r.obj.value(key(k)).toArray().size());
    r.objects(k, what, [&](Reader &item) {
        T value;
        visit(item, value);
        if (!item.ok())
            return;
        if (value.Id != 0 && used.contains(value.Id))
            return item.fail(QStringLiteral("identificativo già usato (%1)").arg(value.Id));
        used.insert(value.Id);
        out.append(std::move(value));
    });
    qint16 next = 0;
    for (qint16 id : used)
        next = qMax(next, id);
    for (T &value : out) {
        if (value.Id == 0) {
            if (next == std::numeric_limits<qint16>::max())
                return r.fail(QStringLiteral("troppi elementi senza identificativo"));
            value.Id = ++next;
        }
    }
}

} // namespace

// ---------------------------------------------------------------- document

QByteArray XeDocumentFile::Write(const XeDocument &document, const QString &folder)
{
    QByteArray out;
    out.reserve(4096 + qsizetype(document.NodeCount()) * 2048);
    Writer root(out, folder);
    root.text("format", FormatName(), QString());
    root.text("tag", XeDocument::CurrentTag(), QString());
    root.num("version", kVersion, 0);
    root.key("prefs");
    {
        Writer prefs(out, folder);
        visitPrefs(prefs, document.Prefs);
        prefs.end();
    }
    root.key("variables");
    out += '[';
    for (qsizetype i = 0; i < document.Variables.size(); ++i) {
        if (i)
            out += ',';
        appendString(out, document.Variables.at(i));
    }
    out += ']';
    root.key("nodes");
    out += '[';
    for (size_t i = 0; i < document.mNodes.size(); ++i) {
        if (i)
            out += ',';
        const XeNode &node = *document.mNodes[i];
        Writer n(out, folder);
        visitNode(n, node);
        if (node.WinCount() > 0) {
            n.key("windows");
            out += '[';
            for (int w = 1; w <= node.WinCount(); ++w) {
                if (w > 1)
                    out += ',';
                Writer win(out, folder);
                writeWindow(win, *node.Win(w));
                win.end();
            }
            out += ']';
        }
        n.end();
    }
    out += ']';
    root.end();
    out += '\n';
    return out;
}

bool XeDocumentFile::Read(const QByteArray &bytes, const QString &folder, XeDocument &into, QString *error)
{
    QString problem;
    auto invalid = [&](const QString &detail) {
        *error = detail.isEmpty() ? QStringLiteral("Formato del file non valido.")
                                  : QStringLiteral("Formato del file non valido: %1.").arg(detail);
        return false;
    };

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return invalid(QStringLiteral("errore alla posizione %1").arg(parseError.offset));
    if (!json.isObject())
        return invalid({});
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != FormatName())
        return invalid({});
    const QString tag = root.value(QStringLiteral("tag")).toString();
    const bool legacy = tag == XeDocument::PreviousTag();
    if (tag != XeDocument::CurrentTag() && !legacy)
        return invalid(QStringLiteral("versione del documento sconosciuta"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::trunc(version.toDouble()))
        return invalid(QStringLiteral("versione del documento sconosciuta"));
    if (version.toDouble() > kVersion) {
        *error = QStringLiteral("Il documento è stato salvato da una versione più recente del programma.");
        return false;
    }

    Reader r(root, folder, nullptr, &problem, legacy);
    r.sub("prefs", into.Prefs, [](auto &v, auto &o) { visitPrefs(v, o); });
    r.texts("variables", into.Variables);

    const QJsonValue nodes = root.value(QStringLiteral("nodes"));
    if (r.ok() && !nodes.isUndefined() && !nodes.isArray())
        r.fail(QStringLiteral("il valore di \"nodes\" non è un elenco"));
    if (r.ok() && nodes.toArray().size() > XeDocument::kMaxNodes)
        r.fail(QStringLiteral("troppi nodi"));
    if (r.ok() && nodes.toArray().isEmpty()) {
        *error = QStringLiteral("Il documento non contiene nessun nodo.");
        return false;
    }

    r.objects("nodes", QStringLiteral("nodo"), [&](Reader &nr) {
        auto node = std::make_unique<XeNode>(&into);
        visitNode(nr, *node);
        std::vector<std::unique_ptr<XeWindow>> windows;
        QSet<qint16> windowIds;
        nr.objects("windows", QStringLiteral("finestra"), [&](Reader &wr) {
            const QJsonValue kind = wr.obj.value(QStringLiteral("kind"));
            if (!kind.isDouble() || !XeWindow::IsValidKind(kind.toInt(-1)) || kind.toDouble() != kind.toInt())
                return wr.fail(QStringLiteral("tipo di finestra sconosciuto (%1)")
                                   .arg(kind.isDouble() ? QString::number(kind.toDouble())
                                                        : QStringLiteral("mancante")));
            auto win = std::make_unique<XeWindow>(kind.toInt(), &into);
            wr.id("id", win->Id, 0);
            if (wr.ok() && win->Id != 0 && windowIds.contains(win->Id))
                return wr.fail(QStringLiteral("identificativo della finestra già usato (%1)").arg(win->Id));
            windowIds.insert(win->Id);
            visitWindow(wr, *win);
            const QString title = XeWindow::KindTitle(win->WinType);
            const auto refusal = [&](const char *what) {
                return QStringLiteral("la finestra %1 non contiene un insieme di %2").arg(title, QString::fromUtf8(what));
            };
            readItems(wr, "buttons", QStringLiteral("pulsante"), XeWindow::KindHasButtons(win->WinType),
                      refusal("pulsanti"), win->mBtn, [](auto &v, auto &o) { visitButton(v, o); });
            if (wr.ok() && wr.obj.contains(QStringLiteral("links")) && !XeWindow::KindHasLinks(win->WinType))
                wr.fail(refusal("collegamenti"));
            wr.linkList("links", win->mLnk);
            readItems(wr, "textFields", QStringLiteral("campo testo"), XeWindow::KindHasFields(win->WinType),
                      refusal("campi testo"), win->mTxf, [](auto &v, auto &o) { visitTextField(v, o); });
            readItems(wr, "imageFields", QStringLiteral("campo immagine"), XeWindow::KindHasFields(win->WinType),
                      refusal("campi immagine"), win->mImf, [](auto &v, auto &o) { visitImageField(v, o); });
            if (wr.ok())
                windows.push_back(std::move(win));
        });
        if (!nr.ok())
            return;
        // Windows stored without an id get ids above every stored one, so
        // that no id a link names changes.
        qint16 next = 0;
        for (qint16 id : windowIds)
            next = qMax(next, id);
        for (auto &win : windows) {
            if (win->Id == 0) {
                if (next == std::numeric_limits<qint16>::max())
                    return nr.fail(QStringLiteral("troppe finestre senza identificativo"));
                win->Id = ++next;
            }
        }
        for (auto &win : windows) {
            const bool primary = win->Primary;
            node->AddWindow(primary, std::move(win));
        }
        into.AddNode(std::move(node));
    });

    if (!problem.isEmpty())
        return invalid(problem);
    into.mFormatTag = tag;
    into.mModified = legacy;
    return true;
}
