/*
 * Parses RTF bytes into a QTextDocument in one pass. run splits the input into groups, control
 * words, symbols, hex bytes and text. A stack of State entries, one per open group, carries the
 * destination and the inherited character and paragraph properties. Text goes through textByte,
 * which buffers non-ASCII bytes per code page, and textChar into runs in mItems. Paragraph and
 * table words turn those runs into XeRtfTable paragraphs, which join the table in progress or go
 * straight into the document at mCursor. Font and colour tables and pictures fill their own
 * members, which the text refers to by index.
 */
#include "richtext/XeRtfReader.h"

#include "XeTextCodec.h"
#include "XeTwips.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRtfTable.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <map>
#include <vector>

using namespace XeRichFormat;

namespace {

enum class Dest {
    Text,       // visible text
    Skip,       // destinations whose content is not shown
    Shape,      // shape containers: no text, but pictures inside count
    FontTable,
    ColorTable,
    Picture,
};

// Character properties as the RTF words set them. charFormat turns them into a QTextCharFormat,
// and equality lets currentCharFormat reuse the last one. A value of -1 means the property was not
// given.
struct CharState {
    int font = -1;
    int size = 24; // half-points
    bool bold = false, italic = false, strike = false, hidden = false, shad = false;
    int ulKind = 0; // UnderlineValue kind
    bool ulDouble = false;
    int ulColor = -1; // colour table index
    int color = -1;   // colour table index
    int raise = 0;    // half-points
    // Values from the suite's xeshadow and xeunderline groups; -1 means none was given, so the
    // plain RTF words decide.
    qint32 xeShadow = -1, xeUnderline = -1;
    qint32 linkId = 0;
    int anchor = 0;
    bool operator==(const CharState &) const = default;
};

struct Tab {
    int pos = 0;
    QTextOption::TabType kind = QTextOption::LeftTab;
};

// Indents, spacing, line height and tab positions are in twips, as RTF gives them; blockFormat
// converts them.
struct ParaState {
    int align = 0; // 0 left, 1 right, 2 centre, 3 justify
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
    bool slMult = false;
    bool pageBreakBefore = false;
    QList<Tab> tabs;
    QTextOption::TabType nextTabKind = QTextOption::LeftTab;
    int borderSides = 0;
    int borderSideNow = 0; // the side(s) the next border words describe
    int borderLine = BorderValue::Thin;
    int borderShadow = 0;
    // -1 unless an xeborder group gave the whole border value, which then replaces the RTF border
    // words.
    qint32 xeBorder = -1;
    bool inTable = false; // \intbl: the paragraph belongs to a table cell
};

// One open group: it is copied on each '{' so it inherits everything, and popped on '}' so the
// group's changes end with it.
struct State {
    Dest dest = Dest::Text;
    CharState ch;
    ParaState para;
    int uc = 1;
    // True only on the group whose \pict opened the picture; closing that group decodes the
    // picture.
    bool pictOwner = false;
    bool fieldInst = false;
};

struct FontEntry {
    QString name;
    int charset = 0;
};

struct Picture {
    QByteArray data;
    QString kind;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    bool oversized = false;
    // The first nibble of a hex pair still waiting for its second, or -1.
    int hexHigh = -1;
};

// Caps on the tab stops kept per paragraph and on the colour table entries, so the input cannot
// grow them without bound.
constexpr int kMaxTabs = 64;
constexpr int kMaxColors = 4096;

// The value of one hex digit, -1 for any other character.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code page for a font's \fcharset, or 0 for a charset not listed here, which textByte then
// replaces with the document's \ansicpg.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

// The codec name passed to QStringDecoder; any code page not listed gets "windows-" plus its
// number, so 1251 gives "windows-1251".
QByteArray codecName(int codePage)
{
    switch (codePage) {
    case 10000: return "macintosh";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    default: return "windows-" + QByteArray::number(codePage);
    }
}

// Holds all parsing state for one input and is used once through run; mCursor writes into the
// document the parser was built on.
class Parser
{
public:
    Parser(const QByteArray &in, QTextDocument *doc, const XeRtfReader::Limits &limits)
        : mIn(in), mDoc(doc), mLimits(limits), mCursor(doc)
    {
    }

    bool run();
    QString error;
    qint64 errorAt = -1;

private:
    // --- tokens
    void controlWord(const QByteArray &word, bool hasParam, int param);
    void controlSymbol(char c);
    void textByte(unsigned char b);
    void textChar(QChar c);
    void flushBytes();
    void openGroup();
    bool closeGroup();
    bool fail(const QString &text);

    // --- destinations
    bool destinationWord(const QByteArray &word, bool starred);
    void endPicture();
    void pictureHex(char c);

    // --- output
    void appendText(const QString &s);
    void placeCellTab();
    void endParagraph();
    void emitParagraph(bool last);
    XeRtfTable::Paragraph takeParagraph();
    void endTable();
    void endDocument();
    bool tableWord(const QByteArray &w, int p);
    QTextCharFormat charFormat(const CharState &c);
    // charFormat of the state the text is in, made once for each change of
    // state: text runs share it, so consecutive characters compare equal at
    // once. Forgotten whenever the font or colour table changes.
    const QTextCharFormat &currentCharFormat();
    QTextBlockFormat blockFormat(const ParaState &p);
    QColor tableColor(int index) const;
    State &top() { return mStack.back(); }

    const QByteArray &mIn;
    QTextDocument *mDoc;
    XeRtfReader::Limits mLimits;
    QTextCursor mCursor;
    qint64 mPos = 0;

    // The group stack. Its first entry stands for the text outside every group and is never
    // popped.
    std::vector<State> mStack;
    // Set by \* and consumed by the next control word, which is then skipped when unknown.
    bool mStarPending = false;
    int mSkipChars = 0;

    QHash<int, FontEntry> mFonts;
    // The font entry the font table is filling, or -1 between entries.
    int mFontNow = -1;
    int mDefaultFont = 0;
    int mAnsiCodePage = 1252;
    std::vector<QColor> mColors;
    // Components of the colour table entry being read, each -1 until given.
    int mRed = -1, mGreen = -1, mBlue = -1;

    QByteArray mBytes; // undecoded \'hh bytes
    int mBytesCodePage = 0;
    std::map<int, QStringDecoder> mDecoders;

    Picture mPict;
    int mPictureCount = 0;

    std::vector<XeRtfTable::Run> mItems;
    CharState mFormatState;
    QTextCharFormat mFormat;
    bool mFormatValid = false;
    // True until the first paragraph or table is placed, so an empty document still gets one
    // formatted paragraph.
    bool mFirstBlock = true;
    bool mFreshBlock = true; // the cursor's block is empty and takes the next paragraph
    XeRtfTable mTable;
    XeRtfTable::RowDef mRowDef;   // the row definition in force (\trowd ... \cellx)
    XeRtfTable::CellDef mCellDef; // the cell being defined, until its \cellx
    int mCellBorderSide = -1;     // the cell side the next border words describe
    // Set once the document group's close has run endDocument, so run does not run it again.
    bool mDone = false;
    // Set by \page; the next paragraph taken gets a page break before it.
    bool mBreakBeforeNext = false;
    // Set by \nestcell; the next content of the same paragraph is preceded by a tab.
    bool mPendingCellTab = false;
    // In twips. A width of -1 means no \paperw; the margins are 1800 when the file gives none.
    int mPaperW = -1, mMargL = 1800, mMargR = 1800;
    int mDefTab = -1;
};

// Only the first failure is kept, with the input offset it happened at; later calls just return
// false.
bool Parser::fail(const QString &text)
{
    if (error.isEmpty()) {
        error = text;
        errorAt = mPos;
    }
    return false;
}

bool Parser::run()
{
    // The bottom entry skips, so bytes before the first '{' are ignored; the first '{' pushes a
    // copy of it and switches that copy to Text.
    mStack.reserve(64);
    mStack.push_back(State());
    mStack.back().dest = Dest::Skip; // nothing before the first group
    const qint64 n = mIn.size();
    const char *d = mIn.constData();
    bool started = false;
    while (mPos < n) {
        const char c = d[mPos];
        if (c == '{') {
            flushBytes();
            ++mPos;
            // The depth is checked before pushing, so at most maxDepth + 1 entries exist, the
            // bottom one included.
            if (int(mStack.size()) > mLimits.maxDepth)
                return fail(QStringLiteral("Il file RTF è danneggiato: troppi gruppi annidati."));
            openGroup();
            if (!started) {
                started = true;
                top().dest = Dest::Text;
            }
            continue;
        }
        if (c == '}') {
            flushBytes();
            ++mPos;
            // closeGroup returns false once the document group has closed, or for a '}' with no
            // group open; whatever follows is not read.
            if (!closeGroup())
                break; // the document's own group closed: the rest is not RTF
            continue;
        }
        if (c == '\\') {
            ++mPos;
            if (mPos >= n)
                break;
            const char w = d[mPos];
            // A control word is letters, then a '-' only when a digit follows, then digits, then
            // one space that belongs to the word: "\li-360 x" gives li with -360 and leaves "x" as
            // text.
            if ((w >= 'a' && w <= 'z') || (w >= 'A' && w <= 'Z')) {
                const qint64 start = mPos;
                // At most 32 letters are kept as the word; any further letters are read on and
                // dropped.
                while (mPos < n && mPos - start < 32
                       && ((d[mPos] >= 'a' && d[mPos] <= 'z') || (d[mPos] >= 'A' && d[mPos] <= 'Z')))
                    ++mPos;
                const QByteArray word(d + start, int(mPos - start));
                while (mPos < n && ((d[mPos] >= 'a' && d[mPos] <= 'z') || (d[mPos] >= 'A' && d[mPos] <= 'Z')))
                    ++mPos; // over-long words are cut, not trusted
                bool neg = false, hasParam = false;
                qint64 value = 0;
                if (mPos < n && d[mPos] == '-' && mPos + 1 < n && d[mPos + 1] >= '0' && d[mPos + 1] <= '9') {
                    neg = true;
                    ++mPos;
                }
                int digits = 0;
                while (mPos < n && d[mPos] >= '0' && d[mPos] <= '9') {
                    // Only the first ten digits accumulate, so the value fits in qint64 before
                    // being clamped to int: \fs99999999999 becomes 2147483647.
                    if (digits++ < 10)
                        value = value * 10 + (d[mPos] - '0');
                    hasParam = true;
                    ++mPos;
                }
                if (mPos < n && d[mPos] == ' ')
                    ++mPos;
                value = qBound<qint64>(-2147483648ll, neg ? -value : value, 2147483647ll);
                // \bin takes its parameter as a byte count, clamped to what is left of the input,
                // and jumps over those bytes without looking at braces or backslashes inside them.
                if (word == "bin") {
                    // Raw bytes: taken for a picture, skipped anywhere else.
                    flushBytes();
                    const qint64 len = qBound<qint64>(0, value, n - mPos);
                    if (top().dest == Dest::Picture && !mPict.oversized) {
                        // A picture over the byte limit is marked oversized and its later data is
                        // ignored; endPicture then drops it.
                        if (mPict.data.size() + len > mLimits.maxPictureBytes)
                            mPict.oversized = true;
                        else
                            mPict.data.append(d + mPos, int(len));
                    }
                    mPos += len;
                    continue;
                }
                flushBytes();
                controlWord(word, hasParam, int(value));
            } else if (w == '\'') {
                ++mPos;
                int v = 0, got = 0;
                while (got < 2 && mPos < n) {
                    const int nib = hexDigit(d[mPos]);
                    if (nib < 0)
                        break;
                    v = v * 16 + nib;
                    ++got;
                    ++mPos;
                }
                if (mSkipChars > 0) {
                    --mSkipChars;
                    continue;
                }
                textByte(static_cast<unsigned char>(v));
            } else {
                ++mPos;
                flushBytes();
                controlSymbol(w);
            }
            continue;
        }
        ++mPos;
        // Line breaks in the source are not text; only \par and an escaped line break end
        // paragraphs.
        if (c == '\r' || c == '\n')
            continue;
        if (top().dest == Dest::Picture) {
            pictureHex(c);
            continue;
        }
        if (mSkipChars > 0) {
            --mSkipChars;
            continue;
        }
        textByte(static_cast<unsigned char>(c));
    }
    if (!error.isEmpty())
        return false;
    // Bytes still buffered are decoded, and the document is finished if its closing brace was
    // missing.
    flushBytes();
    if (!mDone)
        endDocument();
    // The text width follows the page: \paperw11906 with margins of 1800 each passes 8306 twips to
    // setDocumentWidth.
    if (mPaperW > 0)
        setDocumentWidth(mDoc, qMax(0, mPaperW - mMargL - mMargR));
    if (mDefTab > 0) {
        QTextOption option = mDoc->defaultTextOption();
        option.setTabStopDistance(twipsToPixels(mDefTab));
        mDoc->setDefaultTextOption(option);
    }
    return true;
}

void Parser::openGroup()
{
    // The new group starts as a copy of the current one. Only pictOwner and fieldInst are reset,
    // so a nested group never ends the picture around it.
    State s = top();
    s.pictOwner = false;
    s.fieldInst = false;
    mStack.push_back(std::move(s));
    mStarPending = false;
    mSkipChars = 0;
}

bool Parser::closeGroup()
{
    // A '}' with no group open, which makes run stop reading.
    if (mStack.size() <= 1)
        return false;
    // The document group is closing: the final paragraph and any table are placed while its state
    // is still on top.
    if (mStack.size() == 2) {
        // The document's own group ends: its last paragraph takes the
        // properties in force here.
        endDocument();
        mDone = true;
    }
    const State closing = mStack.back();
    mStack.pop_back();
    mStarPending = false;
    mSkipChars = 0;
    // The picture is decoded after the pop, so endPicture sees the destination of the group around
    // the picture.
    if (closing.pictOwner)
        endPicture();
    // Leaving the font table ends any font entry still open, such as one with no closing ';'.
    if (closing.dest == Dest::FontTable && mFontNow >= 0 && top().dest != Dest::FontTable)
        mFontNow = -1;
    return mStack.size() > 1;
}

// -1 (no \cf) and any index past the table give an invalid colour, which callers treat as no
// colour; an empty table entry is invalid too.
QColor Parser::tableColor(int index) const
{
    if (index < 0 || index >= int(mColors.size()))
        return QColor();
    return mColors[size_t(index)];
}

bool Parser::destinationWord(const QByteArray &word, bool starred)
{
    State &s = top();
    // The suite's own groups set a value on the group around them, so that
    // other readers, which skip the group, lose nothing but that value.
    if (starred && word.startsWith("xe")) {
        s.dest = Dest::Skip;
        return true;
    }
    if (word == "fonttbl") { s.dest = Dest::FontTable; return true; }
    // The colour table replaces any earlier one, and the cached format is invalidated because the
    // indices now mean other colours.
    if (word == "colortbl") { s.dest = Dest::ColorTable; mFormatValid = false; mColors.clear(); mRed = mGreen = mBlue = -1; return true; }
    // A \pict inside a skipped group stays skipped, so a picture in nonshppict is not read a
    // second time.
    if (word == "pict") {
        if (s.dest == Dest::Skip)
            return true;
        s.dest = Dest::Picture;
        s.pictOwner = true;
        mPict = Picture();
        return true;
    }
    // Shape groups hide their text, but a \pict inside them still shows, since endPicture accepts
    // Shape.
    if (word == "shppict") { if (s.dest != Dest::Skip) s.dest = Dest::Shape; return true; }
    if (word == "shp" || word == "shpinst" || word == "sv" || word == "sn" || word == "sp") {
        if (s.dest != Dest::Skip) s.dest = Dest::Shape;
        return true;
    }
    // Groups whose content is displayed (shape text, field results, list numbers) return to Text
    // only from Text or Shape; inside a skipped group they stay skipped.
    if (word == "shptxt" || word == "fldrslt" || word == "result" || word == "listtext" || word == "pntext") {
        if (s.dest == Dest::Shape || s.dest == Dest::Text) s.dest = Dest::Text;
        return true;
    }
    static const char *const skipped[] = {
        "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "annotation", "nonshppict", "objdata", "objclass", "objname", "fldinst",
        "themedata", "colorschememapping", "latentstyles", "datastore", "listtable", "listoverridetable",
        "revtbl", "rsidtbl", "generator", "xmlnstbl", "pgdsctbl", "author", "operator", "title", "subject",
        "keywords", "comment", "doccomm", "company", "txe", "tc", "bkmkstart", "bkmkend", "filetbl",
        "pnseclvl", "atnid", "atnauthor", "mmathPr", "template", "userprops", "picprop", "blipuid"};
    for (const char *k : skipped) {
        if (word == k) {
            s.dest = Dest::Skip;
            return true;
        }
    }
    // An unknown starred destination is skipped whole. An unknown unstarred word returns false and
    // is treated as an ordinary control word.
    if (starred) {
        s.dest = Dest::Skip;
        return true;
    }
    return false;
}

void Parser::controlSymbol(char c)
{
    if (c == '*') {
        mStarPending = true;
        return;
    }
    if (mSkipChars > 0) {
        --mSkipChars;
        return;
    }
    switch (c) {
    // Escaped braces and backslash are literal text. They go through textByte so that earlier
    // buffered bytes are flushed ahead of them.
    case '\\': case '{': case '}':
        textByte(static_cast<unsigned char>(c));
        break;
    case '~': textChar(QChar(0x00A0)); break;
    case '_': textChar(QChar(0x2011)); break;
    // A backslash before a line break acts as \par.
    case '\r': case '\n': controlWord("par", false, 0); break;
    case '\t': textChar(QChar('\t')); break;
    default: break; // \- optional hyphen, \| \: index marks
    }
}

void Parser::controlWord(const QByteArray &w, bool hasParam, int p)
{
    const bool starred = mStarPending;
    mStarPending = false;
    State &s = top();

    // Values of the suite's own groups land on the enclosing group.
    if (starred && w.startsWith("xe") && mStack.size() >= 2) {
        State &outer = mStack[mStack.size() - 2];
        if (w == "xelink") outer.ch.linkId = p;
        else if (w == "xeanchor") outer.ch.anchor = (p > 0 && p <= MaxAnchor) ? p : 0;
        else if (w == "xeshadow") outer.ch.xeShadow = p;
        else if (w == "xeunderline") outer.ch.xeUnderline = p;
        else if (w == "xeborder") outer.para.xeBorder = p;
        // The rest of the suite group is skipped; its value already sits on the outer group. An
        // xeanchor outside 1..MaxAnchor is stored as 0.
        s.dest = Dest::Skip;
        return;
    }
    if (destinationWord(w, starred))
        return;
    if (w == "u") {
        if (s.dest == Dest::Text || s.dest == Dest::FontTable) {
            flushBytes();
            textChar(QChar(char16_t(p < 0 ? p + 65536 : p)));
        }
        mSkipChars = s.uc;
        return;
    }
    if (mSkipChars > 0) {
        --mSkipChars;
        return;
    }

    // In the special destinations, words only fill their tables or the picture; formatting words
    // are reached only in Text and Shape groups.
    switch (s.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        mFormatValid = false;
        // \fN begins a font entry and replaces any earlier entry with the same number.
        if (w == "f" && hasParam) {
            mFontNow = p;
            mFonts[p] = FontEntry();
        } else if (w == "fcharset" && mFontNow >= 0) {
            mFonts[mFontNow].charset = p;
        }
        return;
    case Dest::ColorTable:
        mFormatValid = false;
        // Components are clamped to 0..255; the entry is stored on the following ';' in textByte.
        if (w == "red") mRed = qBound(0, p, 255);
        else if (w == "green") mGreen = qBound(0, p, 255);
        else if (w == "blue") mBlue = qBound(0, p, 255);
        return;
    case Dest::Picture:
        if (w == "pngblip") mPict.kind = QStringLiteral("png");
        else if (w == "jpegblip") mPict.kind = QStringLiteral("jpeg");
        else if (w == "dibitmap") mPict.kind = QStringLiteral("dib");
        else if (w == "wmetafile") mPict.kind = QStringLiteral("wmf") + QString::number(p);
        else if (w == "emfblip") mPict.kind = QStringLiteral("emf");
        else if (w == "wbitmap") mPict.kind = QStringLiteral("wbitmap");
        else if (w == "macpict") mPict.kind = QStringLiteral("macpict");
        else if (w == "picw") mPict.picw = p;
        else if (w == "pich") mPict.pich = p;
        else if (w == "picwgoal") mPict.goalw = p;
        else if (w == "pichgoal") mPict.goalh = p;
        else if (w == "picscalex") mPict.scalex = p;
        else if (w == "picscaley") mPict.scaley = p;
        return;
    case Dest::Shape:
    case Dest::Text:
        break;
    }

    CharState &c = s.ch;
    ParaState &para = s.para;
    // A word without parameter switches on: \b and \b1 turn bold on, \b0 turns it off.
    const int on = hasParam ? p : 1;

    // --- document
    if (w == "ansicpg") { mAnsiCodePage = p; return; }
    // \deff also sets the current group's font, so text with no \f uses the default font.
    if (w == "deff") { mDefaultFont = p; c.font = p; return; }
    if (w == "paperw") { mPaperW = p; return; }
    if (w == "margl") { mMargL = p; return; }
    if (w == "margr") { mMargR = p; return; }
    if (w == "deftab") { mDefTab = p; return; }
    if (w == "uc") { s.uc = qBound(0, p, 10); return; }

    // --- characters
    if (w == "plain") {
        const int font = mDefaultFont;
        c = CharState();
        c.font = font;
        return;
    }
    if (w == "f") { c.font = p; return; }
    // \fs is in half-points. Zero or a negative value restores 24 (12 points); other values are
    // clamped to 2..3276.
    if (w == "fs") { c.size = p > 0 ? qBound(2, p, 3276) : 24; return; }
    if (w == "b") { c.bold = on != 0; return; }
    if (w == "i") { c.italic = on != 0; return; }
    if (w == "strike" || w == "striked") { c.strike = on != 0; return; }
    if (w == "v") { c.hidden = on != 0; return; }
    // Turning the shadow off also forgets a suite shadow value, so a later \shad uses the default
    // shadow.
    if (w == "shad") { c.shad = on != 0; if (!c.shad) c.xeShadow = -1; return; }
    if (w == "cf") { c.color = p; return; }
    if (w == "ulc") { c.ulColor = p; return; }
    if (w == "ul") { c.ulKind = on ? UnderlineValue::Solid : 0; c.ulDouble = false; if (!on) c.xeUnderline = -1; return; }
    if (w == "ulnone") { c.ulKind = 0; c.ulDouble = false; c.xeUnderline = -1; return; }
    if (w == "uldb") { c.ulKind = UnderlineValue::Solid; c.ulDouble = true; return; }
    // Underline styles with no counterpart here fall back to a single solid line.
    if (w == "ulw" || w == "ulth" || w == "ulwave" || w == "ulhwave" || w == "ululdbwave" || w == "ulldash"
        || w == "ulthldash") { c.ulKind = UnderlineValue::Solid; c.ulDouble = false; return; }
    if (w == "uldash" || w == "ulthdash") { c.ulKind = UnderlineValue::Dash; c.ulDouble = false; return; }
    if (w == "uld" || w == "ulthd") { c.ulKind = UnderlineValue::Dot; c.ulDouble = false; return; }
    if (w == "uldashd" || w == "ulthdashd") { c.ulKind = UnderlineValue::DashDot; c.ulDouble = false; return; }
    if (w == "uldashdd" || w == "ulthdashdd") { c.ulKind = UnderlineValue::DashDotDot; c.ulDouble = false; return; }
    if (w == "up") { c.raise = hasParam ? p : 6; return; }
    if (w == "dn") { c.raise = -(hasParam ? p : 6); return; }
    if (w == "super") { c.raise = 6; return; }
    if (w == "sub") { c.raise = -6; return; }
    if (w == "nosupersub") { c.raise = 0; return; }

    // --- paragraphs
    if (w == "pard") {
        para = ParaState();
        return;
    }
    if (w == "intbl") { para.inTable = on != 0; return; }
    if (w == "itap") { para.inTable = p > 0; return; }
    if (w == "ql") { para.align = 0; return; }
    if (w == "qr") { para.align = 1; return; }
    if (w == "qc") { para.align = 2; return; }
    if (w == "qj" || w == "qd") { para.align = 3; return; }
    if (w == "li") { para.li = p; return; }
    if (w == "ri") { para.ri = p; return; }
    if (w == "fi") { para.fi = p; return; }
    if (w == "sb") { para.sb = p; return; }
    if (w == "sa") { para.sa = p; return; }
    if (w == "sl") { para.sl = p; return; }
    if (w == "slmult") { para.slMult = p != 0; return; }
    if (w == "pagebb") { para.pageBreakBefore = on != 0; return; }
    // A tab kind word applies only to the next \tx and is reset after it; a \tb bar tab becomes a
    // left tab.
    if (w == "tqr") { para.nextTabKind = QTextOption::RightTab; return; }
    if (w == "tqc") { para.nextTabKind = QTextOption::CenterTab; return; }
    if (w == "tqdec") { para.nextTabKind = QTextOption::DelimiterTab; return; }
    if (w == "tx" || w == "tb") {
        // Stops beyond kMaxTabs are dropped, but the pending kind is still reset.
        if (para.tabs.size() < kMaxTabs)
            para.tabs.append(Tab{p, w == "tb" ? QTextOption::LeftTab : para.nextTabKind});
        para.nextTabKind = QTextOption::LeftTab;
        return;
    }
    // Each side word adds its side and makes it the side that the following style words describe;
    // \box sets all four sides at once.
    if (w == "brdrl") { para.borderSideNow = BorderValue::Left; para.borderSides |= BorderValue::Left; return; }
    if (w == "brdrr") { para.borderSideNow = BorderValue::Right; para.borderSides |= BorderValue::Right; return; }
    if (w == "brdrt") { para.borderSideNow = BorderValue::Top; para.borderSides |= BorderValue::Top; return; }
    if (w == "brdrb") { para.borderSideNow = BorderValue::Bottom; para.borderSides |= BorderValue::Bottom; return; }
    if (w == "box") { para.borderSideNow = 0xF; para.borderSides = 0xF; return; }
    // Cell, row, character, between, bar and page border words clear the paragraph's current side,
    // so the style words after them go to tableWord instead. A \clbrdr side also restarts that
    // cell side's border.
    if (w.startsWith("clbrdr") || w.startsWith("trbrdr") || w.startsWith("chbrdr") || w == "brdrbtw"
        || w == "brdrbar" || w.startsWith("pgbrdr")) {
        para.borderSideNow = 0; // not the paragraph's: cells take theirs below
        mCellBorderSide = -1;
        if (w == "clbrdrl") mCellBorderSide = XeRtfTable::Left;
        else if (w == "clbrdrt") mCellBorderSide = XeRtfTable::Top;
        else if (w == "clbrdrr") mCellBorderSide = XeRtfTable::Right;
        else if (w == "clbrdrb") mCellBorderSide = XeRtfTable::Bottom;
        if (mCellBorderSide >= 0)
            mCellDef.borders[mCellBorderSide] = XeRtfTable::Border();
        return;
    }
    // Style words for the paragraph's current side: double wins over thick, and \brdrw30 or more
    // makes a thin line thick.
    if (para.borderSideNow) {
        if (w == "brdrnone") { para.borderSides &= ~para.borderSideNow; return; }
        if (w == "brdrdb") { para.borderLine = BorderValue::Double; return; }
        if (w == "brdrth") { if (para.borderLine != BorderValue::Double) para.borderLine = BorderValue::Thick; return; }
        if (w == "brdrw") { if (p >= 30 && para.borderLine == BorderValue::Thin) para.borderLine = BorderValue::Thick; return; }
        if (w == "brdrsh") { para.borderShadow = 1; return; }
    }

    // --- breaks and special characters
    if (w == "par" || w == "sect") { endParagraph(); return; }
    // \page ends a paragraph only when it has content, so \par\page adds no empty paragraph; the
    // next paragraph starts on a new page.
    if (w == "page") {
        if (!mItems.empty())
            endParagraph();
        mBreakBeforeNext = true;
        return;
    }
    if (tableWord(w, p))
        return;
    if (w == "tab") { textChar(QChar('\t')); return; }
    if (w == "line") { textChar(QChar(QChar::LineSeparator)); return; }
    if (w == "emdash") { textChar(QChar(0x2014)); return; }
    if (w == "endash") { textChar(QChar(0x2013)); return; }
    if (w == "emspace") { textChar(QChar(0x2003)); return; }
    if (w == "enspace") { textChar(QChar(0x2002)); return; }
    if (w == "bullet") { textChar(QChar(0x2022)); return; }
    if (w == "lquote") { textChar(QChar(0x2018)); return; }
    if (w == "rquote") { textChar(QChar(0x2019)); return; }
    if (w == "ldblquote") { textChar(QChar(0x201C)); return; }
    if (w == "rdblquote") { textChar(QChar(0x201D)); return; }
    // Anything else is a word this reader does not know: skipped, as RTF says.
}

void Parser::textByte(unsigned char b)
{
    State &s = top();
    if (s.dest == Dest::Skip || s.dest == Dest::Shape || s.dest == Dest::Picture)
        return;
    // In the colour table only ';' matters: it stores an entry from the components read since the
    // last one. An entry with none given is invalid, meaning automatic; missing components become
    // 0, so "\red255;" gives pure red.
    if (s.dest == Dest::ColorTable) {
        mFormatValid = false;
        if (b == ';') {
            if (int(mColors.size()) < kMaxColors)
                mColors.push_back(mRed < 0 && mGreen < 0 && mBlue < 0
                                      ? QColor()
                                      : QColor(qMax(0, mRed), qMax(0, mGreen), qMax(0, mBlue)));
            mRed = mGreen = mBlue = -1;
        }
        return;
    }
    // ASCII flushes the byte buffer first, so earlier non-ASCII bytes stay ahead of it.
    if (b < 0x80) {
        flushBytes();
        textChar(QChar(b));
        return;
    }
    // A non-ASCII byte is decoded in the code page of its font's charset (inside the font table,
    // the font being defined), or else in \ansicpg. Bytes of one code page are collected, so a
    // two-byte character written as two \'hh escapes reaches the decoder whole.
    int cp = 0;
    const int font = s.dest == Dest::FontTable ? mFontNow : s.ch.font;
    const auto it = mFonts.constFind(font);
    if (it != mFonts.constEnd())
        cp = codePageForCharset(it->charset);
    if (cp == 0)
        cp = mAnsiCodePage;
    if (!mBytes.isEmpty() && cp != mBytesCodePage)
        flushBytes();
    mBytesCodePage = cp;
    mBytes.append(char(b));
}

void Parser::flushBytes()
{
    if (mBytes.isEmpty())
        return;
    QString text;
    // Code page 1252, no code page, 437 and 850 all decode as Windows-1252.
    if (mBytesCodePage == 1252 || mBytesCodePage <= 0 || mBytesCodePage == 437 || mBytesCodePage == 850) {
        text = XeTextCodec::decodeWindows1252(mBytes);
    } else {
        auto it = mDecoders.find(mBytesCodePage);
        if (it == mDecoders.end())
            it = mDecoders.emplace(mBytesCodePage, QStringDecoder(codecName(mBytesCodePage).constData())).first;
        text = it->second.isValid() ? it->second.decode(mBytes) : XeTextCodec::decodeWindows1252(mBytes);
        // The decoder state is reset after each batch, so an incomplete sequence does not carry
        // into later text.
        it->second.resetState();
    }
    mBytes.clear();
    for (QChar ch : text)
        textChar(ch);
}

void Parser::textChar(QChar ch)
{
    State &s = top();
    // In the font table, text is the font name up to ';', which ends the entry. Names are capped
    // at 256 characters, and text with no open entry is dropped.
    if (s.dest == Dest::FontTable) {
        mFormatValid = false;
        if (mFontNow < 0)
            return;
        if (ch == QLatin1Char(';'))
            mFontNow = -1;
        else if (mFonts[mFontNow].name.size() < 256)
            mFonts[mFontNow].name.append(ch);
        return;
    }
    // Hidden text (\v) and every destination other than Text are dropped.
    if (s.dest != Dest::Text || s.ch.hidden)
        return;
    appendText(QString(ch));
}

void Parser::appendText(const QString &text)
{
    placeCellTab();
    const QTextCharFormat &f = currentCharFormat();
    // Consecutive text in the same format joins the last run; a picture run always starts a new
    // one.
    if (!mItems.empty() && !mItems.back().isImage && mItems.back().format == f) {
        mItems.back().text.append(text);
        return;
    }
    XeRtfTable::Run run;
    run.text = text;
    run.format = f;
    mItems.push_back(std::move(run));
}

const QTextCharFormat &Parser::currentCharFormat()
{
    const CharState &c = top().ch;
    if (!mFormatValid || !(mFormatState == c)) {
        mFormat = charFormat(c);
        mFormatState = c;
        mFormatValid = true;
    }
    return mFormat;
}

// Sets only the properties that are present, so formats of plain text compare equal. The family
// comes from the font table (trimmed, unset when empty) and the size is halved: \fs24 gives 12
// points.
QTextCharFormat Parser::charFormat(const CharState &c)
{
    QTextCharFormat f;
    const auto font = mFonts.constFind(c.font);
    if (font != mFonts.constEnd() && !font->name.trimmed().isEmpty())
        f.setFontFamilies(QStringList{font->name.trimmed()});
    f.setFontPointSize(c.size / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.strike)
        f.setFontStrikeOut(true);
    const QColor color = tableColor(c.color);
    if (color.isValid())
        f.setForeground(color);
    if (c.xeUnderline > 0 && c.ulKind != 0) {
        setUnderline(f, c.xeUnderline);
    } else if (c.ulKind != 0) {
        int palette = PaletteSize;
        const QColor ulColor = tableColor(c.ulColor);
        if (ulColor.isValid()) {
            palette = paletteIndex(ulColor);
            if (palette < 0)
                palette = PaletteSize;
        }
        setUnderline(f, makeUnderline(c.ulKind, c.ulDouble ? 1 : 0, palette));
        if (palette == PaletteSize && ulColor.isValid())
            f.setUnderlineColor(ulColor);
    }
    // A shadow with no suite value uses the ButtonShadow defaults.
    if (c.shad)
        setShadow(f, c.xeShadow > 0 ? c.xeShadow : makeShadow(ButtonShadow[0], ButtonShadow[1], ButtonShadow[2], ButtonShadow[3]));
    if (c.raise != 0)
        setRaise(f, c.raise);
    if (c.linkId != NoLink && c.linkId != NullLink)
        f.setProperty(LinkId, c.linkId);
    if (c.anchor > 0)
        f.setProperty(AnchorId, c.anchor);
    return f;
}

QTextBlockFormat Parser::blockFormat(const ParaState &p)
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    // The alignment index is clamped to the table; AlignAbsolute keeps left and right from
    // mirroring in right-to-left text.
    f.setAlignment(aligns[qBound(0, p.align, 3)] | Qt::AlignAbsolute);
    if (p.li) f.setLeftMargin(twipsToPixels(p.li));
    if (p.ri) f.setRightMargin(twipsToPixels(p.ri));
    if (p.fi) f.setTextIndent(twipsToPixels(p.fi));
    if (p.sb) f.setTopMargin(twipsToPixels(p.sb));
    if (p.sa) f.setBottomMargin(twipsToPixels(p.sa));
    // With \slmult1, \sl is proportional, with 240 as single spacing, so 360 gives 150%. A
    // positive value alone is a minimum line height; a negative one is an exact height of its
    // magnitude.
    if (p.sl != 0) {
        if (p.slMult && p.sl > 0)
            f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.sl > 0)
            f.setLineHeight(twipsToPixels(p.sl), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(twipsToPixels(-qint64(p.sl)), QTextBlockFormat::FixedHeight);
    }
    if (!p.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (const Tab &t : p.tabs)
            tabs.append(QTextOption::Tab(twipsToPixels(t.pos), t.kind,
                                         t.kind == QTextOption::DelimiterTab ? QChar('.') : QChar()));
        f.setTabPositions(tabs);
    }
    if (p.xeBorder >= 0)
        setBorder(f, p.xeBorder);
    else if (p.borderSides || p.borderShadow)
        setBorder(f, makeBorder(p.borderSides, p.borderLine, p.borderShadow));
    if (p.pageBreakBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

// A table cell ended before this content: the cells of a row read as
// tab-separated text.
void Parser::placeCellTab()
{
    if (!mPendingCellTab)
        return;
    // Cleared before appending, since appendText calls back into this method.
    mPendingCellTab = false;
    appendText(QStringLiteral("\t"));
}

// A paragraph ends: in the open table cell when it is marked as a table's,
// else after the table in progress, which it ends.
void Parser::endParagraph()
{
    // A \nestcell right before the paragraph end adds no tab.
    mPendingCellTab = false;
    if (top().para.inTable) {
        mTable.addParagraph(takeParagraph());
        return;
    }
    endTable();
    emitParagraph(false);
}

XeRtfTable::Paragraph Parser::takeParagraph()
{
    XeRtfTable::Paragraph p;
    // The block format and the paragraph mark take the state in force when the paragraph ends, not
    // when it started.
    p.block = blockFormat(top().para);
    if (mBreakBeforeNext) {
        p.block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        mBreakBeforeNext = false;
    }
    p.mark = charFormat(top().ch);
    p.runs = std::move(mItems);
    mItems.clear();
    return p;
}

void Parser::emitParagraph(bool last)
{
    if (last && mItems.empty() && !mFirstBlock)
        return; // text ending with \par has no further paragraph
    // The first paragraph fills the cursor's empty block; later ones open their own.
    XeRtfTable::insertParagraph(mCursor, takeParagraph(), mFreshBlock);
    mFirstBlock = false;
    mFreshBlock = false;
}

// The table in progress goes into the document. A row left open ends
// here; paragraphs marked as a table's that no cell took follow the table
// as they are.
void Parser::endTable()
{
    std::vector<XeRtfTable::Paragraph> loose;
    // An open row with cells is ended with the row definition in force. Without cells, the
    // paragraphs waiting for a cell are taken back as loose paragraphs.
    if (mTable.rowHasCells())
        mTable.endRow(mRowDef);
    else
        loose = mTable.takeLooseParagraphs();
    if (!mTable.isEmpty()) {
        // After a table, the cursor's block is a fresh one for the next paragraph.
        mTable.insert(mCursor);
        mFirstBlock = false;
        mFreshBlock = true;
    }
    for (const XeRtfTable::Paragraph &p : loose) {
        XeRtfTable::insertParagraph(mCursor, p, mFreshBlock);
        mFirstBlock = false;
        mFreshBlock = false;
    }
}

// Rows, cells and their definitions. Nested tables (\itap 2 and deeper)
// stay inside their outer cell as tab-separated lines.
bool Parser::tableWord(const QByteArray &w, int p)
{
    using T = XeRtfTable;
    // \cell puts the current paragraph into the cell even when it is empty, then ends the cell.
    if (w == "cell") {
        mTable.addParagraph(takeParagraph());
        mTable.endCell();
        return true;
    }
    if (w == "row") {
        if (!mItems.empty())
            mTable.addParagraph(takeParagraph());
        mTable.endRow(mRowDef);
        return true;
    }
    if (w == "nestcell") { mPendingCellTab = true; return true; }
    if (w == "nestrow") { endParagraph(); return true; }
    if (w == "trowd") {
        mRowDef = T::RowDef();
        mCellDef = T::CellDef();
        mCellBorderSide = -1;
        return true;
    }
    // \cellx closes the cell being defined at right edge p, in twips, and starts the next one;
    // cells beyond MaxColumns are dropped.
    if (w == "cellx") {
        if (int(mRowDef.cells.size()) < T::MaxColumns) {
            mCellDef.right = p;
            mRowDef.cells.push_back(mCellDef);
        }
        mCellDef = T::CellDef();
        mCellBorderSide = -1;
        return true;
    }
    if (w == "trleft") { mRowDef.left = p; return true; }
    if (w == "trgaph") { mRowDef.gap = qMax(0, p); return true; }
    if (w == "trql") { mRowDef.align = Qt::AlignLeft; return true; }
    if (w == "trqc") { mRowDef.align = Qt::AlignHCenter; return true; }
    if (w == "trqr") { mRowDef.align = Qt::AlignRight; return true; }
    if (w == "clmgf") { mCellDef.hMerge = T::MergeFirst; return true; }
    if (w == "clmrg") { mCellDef.hMerge = T::MergeNext; return true; }
    if (w == "clvmgf") { mCellDef.vMerge = T::MergeFirst; return true; }
    if (w == "clvmrg") { mCellDef.vMerge = T::MergeNext; return true; }
    if (w == "clvertalt") { mCellDef.vAlign = Qt::AlignTop; return true; }
    if (w == "clvertalc") { mCellDef.vAlign = Qt::AlignVCenter; return true; }
    if (w == "clvertalb") { mCellDef.vAlign = Qt::AlignBottom; return true; }
    if (w == "clcbpat") { mCellDef.background = tableColor(p); return true; }
    if (w == "clshdng") {
        // A shade of the pattern colour (black unless given) over the background.
        const double share = qBound(0, p, 10000) / 10000.0;
        const QColor under = mCellDef.background.isValid() ? mCellDef.background : QColor(Qt::white);
        if (share > 0)
            mCellDef.background = QColor::fromRgbF(float(under.redF() * (1 - share)), float(under.greenF() * (1 - share)),
                                                   float(under.blueF() * (1 - share)));
        return true;
    }
    static const struct { const char *word; int side; } paddings[] = {
        {"clpadl", T::Left}, {"clpadt", T::Top}, {"clpadr", T::Right}, {"clpadb", T::Bottom}};
    for (const auto &pad : paddings) {
        if (w == pad.word) {
            mCellDef.padding[pad.side] = qMax(0, p);
            return true;
        }
    }
    // Style words for the cell side named by the last \clbrdr. A style sets a default width of 15
    // twips, or 30 for \brdrth, unless a width is already set; \brdrnone zeroes the width.
    if (mCellBorderSide >= 0) {
        T::Border &b = mCellDef.borders[mCellBorderSide];
        static const struct { const char *word; QTextFrameFormat::BorderStyle style; } styles[] = {
            {"brdrs", QTextFrameFormat::BorderStyle_Solid}, {"brdrth", QTextFrameFormat::BorderStyle_Solid},
            {"brdrdb", QTextFrameFormat::BorderStyle_Double}, {"brdrtriple", QTextFrameFormat::BorderStyle_Double},
            {"brdrdot", QTextFrameFormat::BorderStyle_Dotted}, {"brdrdash", QTextFrameFormat::BorderStyle_Dashed},
            {"brdrdashsm", QTextFrameFormat::BorderStyle_Dashed}, {"brdrdashd", QTextFrameFormat::BorderStyle_DotDash},
            {"brdrdashdd", QTextFrameFormat::BorderStyle_DotDotDash}, {"brdrinset", QTextFrameFormat::BorderStyle_Inset},
            {"brdroutset", QTextFrameFormat::BorderStyle_Outset}, {"brdrnone", QTextFrameFormat::BorderStyle_None}};
        for (const auto &st : styles) {
            if (w == st.word) {
                b.style = st.style;
                if (b.style == QTextFrameFormat::BorderStyle_None)
                    b.width = 0;
                else if (b.width == 0)
                    b.width = w == "brdrth" ? 30 : 15;
                return true;
            }
        }
        if (w == "brdrw") { b.width = b.style == QTextFrameFormat::BorderStyle_None ? 0 : qBound(0, p, 1440); return true; }
        if (w == "brdrcf") { b.color = tableColor(p); return true; }
    }
    return false;
}

void Parser::endDocument()
{
    // Text marked as a table's that no \cell took joins the table before it ends.
    if (top().para.inTable && !mItems.empty())
        mTable.addParagraph(takeParagraph());
    endTable();
    emitParagraph(true);
}

void Parser::pictureHex(char c)
{
    // Characters that are not hex digits, such as spaces and line breaks, are ignored, so a pair
    // may be split across them.
    const int nib = hexDigit(c);
    if (nib < 0)
        return;
    if (mPict.hexHigh < 0) {
        mPict.hexHigh = nib;
        return;
    }
    if (mPict.oversized)
        return;
    // Reaching the byte limit empties the data, so endPicture drops the picture.
    if (mPict.data.size() >= mLimits.maxPictureBytes) {
        mPict.oversized = true;
        mPict.data.clear();
        return;
    }
    // Two nibbles make one byte: '8' then '9' give 0x89.
    mPict.data.append(char(mPict.hexHigh * 16 + nib));
    mPict.hexHigh = -1;
}

// A device-independent bitmap needs the file header of a ".bmp" to be read.
QByteArray bmpFromDib(const QByteArray &dib)
{
    // Prepends the 14-byte file header to a DIB held in memory. Returns empty when the data is
    // under 40 bytes, when the header claims more than the data holds, or when there are more than
    // 256 colours.
    if (dib.size() < 40)
        return {};
    auto le32 = [&](int at) {
        return quint32(quint8(dib[at])) | quint32(quint8(dib[at + 1])) << 8 | quint32(quint8(dib[at + 2])) << 16
            | quint32(quint8(dib[at + 3])) << 24;
    };
    const quint32 headerSize = le32(0);
    if (headerSize < 12 || headerSize > quint32(dib.size()))
        return {};
    quint32 bits = 0, colors = 0, compression = 0;
    // Headers of 40 bytes or more give the bit count, compression and colour count at offsets 14,
    // 16 and 32; the 12-byte form has its bit count at offset 10.
    if (headerSize >= 40) {
        bits = quint8(dib[14]) | quint8(dib[15]) << 8;
        compression = le32(16);
        colors = le32(32);
    } else {
        bits = quint8(dib[10]) | quint8(dib[11]) << 8;
    }
    // With no colour count, a depth of 8 bits or fewer has a full palette of 2 to the depth.
    if (colors == 0 && bits <= 8)
        colors = 1u << bits;
    if (colors > 256)
        return {};
    // Pixels start after the file header, the DIB header and the palette (4 bytes an entry, 3 in
    // the 12-byte form). An 8-bit image with a 40-byte header gives 14 + 40 + 1024 = 1078.
    // Compression 3 with a 40-byte header adds 12 bytes.
    quint32 offset = 14 + headerSize + colors * (headerSize >= 40 ? 4 : 3);
    if (compression == 3 && headerSize == 40)
        offset += 12;
    QByteArray bmp("BM");
    const quint32 total = 14 + quint32(dib.size());
    for (quint32 v : {total, 0u, offset})
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    bmp.append(dib);
    return bmp;
}

void Parser::endPicture()
{
    Picture pict = std::move(mPict);
    mPict = Picture();
    // Dropped when oversized or empty, or when the group around it shows neither text nor a shape.
    if (pict.oversized || pict.data.isEmpty() || (top().dest != Dest::Text && top().dest != Dest::Shape))
        return;
    QImage image;
    QByteArray decodable = pict.data;
    const char *format = nullptr;
    if (pict.kind == QLatin1String("png")) format = "png";
    else if (pict.kind == QLatin1String("jpeg")) format = "jpeg";
    else if (pict.kind == QLatin1String("dib")) { format = "bmp"; decodable = bmpFromDib(pict.data); }
    if (format && !decodable.isEmpty()) {
        QBuffer buffer(&decodable);
        buffer.open(QIODevice::ReadOnly);
        // The header's size is checked before any pixel is stored.
        const QSize size = QImageReader(&buffer, format).size();
        if (size.isValid() && qint64(size.width()) * size.height() <= mLimits.maxPicturePixels) {
            buffer.seek(0);
            QImageReader reader(&buffer, format);
            // The allocation limit is in megabytes, at four bytes a pixel, and never below 1.
            reader.setAllocationLimit(int(qMax<qint64>(1, mLimits.maxPicturePixels * 4 / (1024 * 1024))));
            image = reader.read();
        }
    }
    // Pixel size: \picw/\pich for bitmaps, 0.01 mm for metafiles.
    double w = 0, h = 0;
    // A goal size in twips wins, then the decoded image's pixels. Otherwise picw and pich are
    // taken as hundredths of a millimetre: picw 2540 is 1440 twips before division by
    // XeTwips::PerPixel.
    if (pict.goalw > 0 && pict.goalh > 0) {
        w = twipsToPixels(pict.goalw);
        h = twipsToPixels(pict.goalh);
    } else if (!image.isNull()) {
        w = image.width();
        h = image.height();
    } else if (pict.picw > 0 && pict.pich > 0) {
        w = pict.picw * 1440.0 / 2540.0 / XeTwips::PerPixel;
        h = pict.pich * 1440.0 / 2540.0 / XeTwips::PerPixel;
    }
    // Scale percentages are clamped to 1..10000, and the final size to 1..20000 pixels, so a
    // picture with no size at all becomes 1 by 1.
    w = w * qBound(1, pict.scalex, 10000) / 100.0;
    h = h * qBound(1, pict.scaley, 10000) / 100.0;
    w = qBound(1.0, w, 20000.0);
    h = qBound(1.0, h, 20000.0);
    // The original bytes are kept for PNG, for JPEG and for anything that could not be decoded.
    const bool keepBytes = image.isNull() || pict.kind == QLatin1String("png") || pict.kind == QLatin1String("jpeg");
    if (image.isNull()) {
        // Kept as it came, drawn as a grey box: a metafile has no reader here.
        image = QImage(16, 16, QImage::Format_RGB32);
        image.fill(QColor(220, 220, 220));
        QPainter painter(&image);
        painter.setPen(Qt::gray);
        painter.drawRect(0, 0, 15, 15);
    }
    // Names are numbered from 1 for each parse.
    const QString name = QStringLiteral("xepict:%1").arg(++mPictureCount);
    mDoc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(w);
    f.setHeight(h);
    if (keepBytes) {
        mDoc->addResource(QTextDocument::UserResource, pictureBytesUrl(name), pict.data);
        f.setProperty(PictureKind, pict.kind);
        f.setProperty(PictureW, pict.picw);
        f.setProperty(PictureH, pict.pich);
    }
    // A pending \nestcell tab goes before the picture, which becomes a run of its own in the
    // paragraph.
    placeCellTab();
    XeRtfTable::Run run;
    run.isImage = true;
    run.image = f;
    mItems.push_back(std::move(run));
}

} // namespace

bool XeRtfReader::looksLikeRtf(const QByteArray &bytes)
{
    // The same signature test as XeRichTextFile::formatOfContent: an optional UTF-8 byte-order
    // mark, then blanks, then {\rtf.
    int i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

bool XeRtfReader::read(const QByteArray &rtf, QTextDocument *document)
{
    mError.clear();
    mErrorOffset = -1;
    // The document is emptied first, so every failure leaves it empty.
    document->clear();
    if (rtf.size() > mLimits.maxInputBytes) {
        mError = tooLargeText();
        return false;
    }
    if (!looksLikeRtf(rtf)) {
        mError = QStringLiteral("Il file non è in formato RTF.");
        mErrorOffset = 0;
        return false;
    }
    const bool undo = document->isUndoRedoEnabled();
    // Undo is off during parsing, so the load leaves no undo history; the earlier setting is
    // restored either way.
    document->setUndoRedoEnabled(false);
    bool ok;
    {
        // The parser and its cursor end with this block, before the document is cleared or its
        // settings are restored.
        Parser parser(rtf, document, mLimits);
        ok = parser.run();
        if (!ok) {
            mError = parser.error;
            mErrorOffset = parser.errorAt;
        }
    }
    if (!ok)
        document->clear();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    return ok;
}
