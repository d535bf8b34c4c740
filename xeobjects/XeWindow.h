#pragma once
// One window of a node: its kind, file, place on the page, the settings the
// editor writes back, and its collections of buttons, links, text fields and
// image fields. Only some kinds carry each collection; editing a collection a
// kind does not have fails with a description of why.

#include "XeButton.h"
#include "XeFxBorder.h"
#include "XeFxEffect.h"
#include "XeImageField.h"
#include "XeLinkSet.h"
#include "XeScrollSkin.h"
#include "XeTextField.h"
#include "XeZoomProp.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class XeDocument;

class XeWindow
{
public:
    enum Kind {
        Background = 0,
        Browser = 1,
        Database = 2,
        Image = 3,
        Internet = 4,
        Video = 5,
        Ole = 6,
        Text = 7,
    };
    static constexpr int kFirstKind = Background;
    static constexpr int kLastKind = Text;
    static bool IsValidKind(int kind) { return kind >= kFirstKind && kind <= kLastKind; }
    // "Sfondo", "Browser", ... as messages name the kinds.
    static QString KindTitle(int kind);
    static bool KindHasButtons(int kind) { return kind == Background || kind == Image; }
    static bool KindHasLinks(int kind) { return kind == Browser || kind == Database || kind == Text; }
    static bool KindHasFields(int kind) { return kind == Background; }
    // Why a kind refuses a collection ("pulsanti", "collegamenti", "campi
    // testo", "campi immagine"); the file reader gives the same reason.
    static QString NoCollectionText(int kind, const QString &collection);
    // Why a fifth link with one id is refused.
    static QString FullLinkSetText(qint16 id);

    explicit XeWindow(int kind = Background, XeDocument *document = nullptr);

    // Becomes a full copy of `source` belonging to `document`. Viewers are
    // the page's (XeViewerSet binds them by handle); the model holds none.
    void Initialize(const XeWindow &source, XeDocument *document);
    std::unique_ptr<XeWindow> Clone(XeDocument *document) const;
    XeDocument *Document() const { return mDocument; }
    void SetDocument(XeDocument *document) { mDocument = document; }

    qint32 WinType = Background;
    QString FileName;        // full path in memory
    bool Primary = true;
    qint16 Id = 0;           // unique in its node; show-window links name it
    qint32 Left = 0;
    qint32 top = 0;
    qint32 Width = 0;
    qint32 Height = 0;

    qint32 BackColor = 0xFFFFFF;
    qint32 ScrollBars = 0;   // 0 none, 1 horizontal, 2 vertical, 3 both
    bool TranspBackg = false;
    bool OptLock = false;    // drawing order locked
    XeFxBorder FxBorder;
    XeFxEffect FxEffect;
    QString Tag;

    // Text windows: scroll positions kept between visits, custom bars.
    qint32 ScrollVValue = 0;
    qint32 ScrollHValue = 0;
    XeScrollSkin CustomScrollH;
    XeScrollSkin CustomScrollV;

    // Image windows
    qint32 ImageMode = 1;    // 0 zoom, 1 buttons
    XeZoomProp ZoomProp;

    // Image browser
    bool ViewCaptions = true;
    qint32 FontColor = 0;
    qint32 FrameBorderColor = 0;
    qint32 FrameBorderWidth = 1;
    qint32 FrameColor = 0xFFFFFF;
    qint32 FrameDistance = 100;
    qint32 FrameWidth = 1500;
    qint32 Shape = 0;
    qint32 SelectedTextColor = 0xFF;
    qint32 SelectedSlideColor = 0xFF;
    qint32 SlideHeight = 1000;
    qint32 SlideWidth = 1000;
    QString Description;

    // Video
    bool OptLoop = false;
    bool OptToolBar = false;
    qint32 Speed = 100;
    bool StopSound = false;  // pauses the node sound while it plays
    bool AutoPlay = false;
    bool Enabled = true;

    // Database form: the query the window opens with
    QString Query;

    // Set by the window's own dialogs when they changed something.
    bool Modified = false;

    // --- buttons (background and image windows)
    // Objects are handed out and taken back as values: nothing outside the
    // window keeps a pointer into its lists (XeHandle.h names them).
    const QList<XeButton> &Btn() const { return mBtn; }
    std::optional<XeButton> Button(int index) const;   // from 1
    std::optional<XeButton> ButtonById(qint16 id) const;
    // Appends a copy; an id of 0 or one already used gets the next free id.
    // Returns the stored button's id, or 0 with `error` set.
    qint16 AddButton(const XeButton &button, QString *error = nullptr);
    // Replaces the button bearing `button.Id`; false when there is none.
    bool SetButton(const XeButton &button);
    bool RemoveButton(qint16 id, QString *error = nullptr);
    // Moves the button at position `from` to position `to` (both from 1).
    bool ShiftButton(int from, int to, QString *error = nullptr);

    // --- links (image browser, database and text windows), grouped by id
    const QList<XeLink> &Lnk() const { return mLnk; }
    // With `newId` the link gets the next free id; otherwise it keeps its
    // own. A fifth link with one id is refused. Returns the id, 0 on failure.
    qint16 AddLink(const XeLink &link, bool newId, QString *error = nullptr);
    bool RemoveLink(qint16 id, QString *error = nullptr);
    // The links bearing `id`, in window order; empty when there are none.
    XeLinkSet FindLnkById(qint16 id) const;

    // --- fields (background windows)
    const QList<XeTextField> &Txf() const { return mTxf; }
    std::optional<XeTextField> TextFieldById(qint16 id) const;
    qint16 AddTextField(const XeTextField &field, QString *error = nullptr);
    bool SetTextField(const XeTextField &field);
    bool RemoveTextField(qint16 id, QString *error = nullptr);
    const QList<XeImageField> &Imf() const { return mImf; }
    std::optional<XeImageField> ImageFieldById(qint16 id) const;
    qint16 AddImageField(const XeImageField &field, QString *error = nullptr);
    bool SetImageField(const XeImageField &field);
    bool RemoveImageField(qint16 id, QString *error = nullptr);

    // Every link the window holds - its own, its buttons' (plain and per
    // condition), its fields' - handed to `edit` in place.
    void ForEachLink(const std::function<void(XeLink &)> &edit);
    void ForEachLink(const std::function<void(const XeLink &)> &read) const;

    // Every file the window uses (its own, its custom bars, its buttons and
    // image fields, and what its links name, resolved against the document's
    // folder); empty entries left out.
    QStringList Files() const;

private:
    // Copies go through Initialize, which says whose document they join.
    XeWindow(const XeWindow &) = default;
    XeWindow &operator=(const XeWindow &) = default;

    friend struct XeWindowStore;   // the file reader fills the collections
    bool Refuse(const char *routine, const QString &what, QString *error) const;

    XeDocument *mDocument = nullptr;
    QList<XeButton> mBtn;
    QList<XeLink> mLnk;
    QList<XeTextField> mTxf;
    QList<XeImageField> mImf;
};
