#pragma once
// The program's one linker: holds the link set being worked on and the click
// position that triggered it, opens the link editor on the set, and
// describes its links. Created at start-up and kept in the program context.

#include "ILinker.h"

#include "ui/UiServices.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class ILinkEditor;
class ILinkHost;
class ILinkTools;
class INavigatorStage;
class IXeSound;
class LinkViewerActions;
class XeDocumentController;
class XeLanguage;
class classNavigator;

class classLinker : public ILinker
{
public:
    using EditorFactory = std::function<std::unique_ptr<ILinkEditor>()>;

    classLinker() = default;
    classLinker(const classLinker &) = delete;
    classLinker &operator=(const classLinker &) = delete;

    const XeLinkSet &Links() const override { return mLinks; }
    bool HasLinks() const override { return mHasLinks; }
    void SetLinks(const XeLinkSet &links) override;
    void ClearLinks() override;
    bool Modified() const override { return mModified; }
    void ShowDialog(bool bIsStartLink, qint16 iMaxLinks) override;
    QString LinkDescr(qint16 i) const override;

    // The last ShowDialog ended with OK (whether or not anything changed).
    bool Confirmed() const { return mConfirmed; }
    // The editor ShowDialog opens; a fresh one for every call.
    void SetEditorFactory(EditorFactory factory) { mEditorFactory = std::move(factory); }

    // Where, in twips inside the node page, the triggering click happened;
    // the text note and the volume slider open there.
    qint16 MouseX() const { return mMouseX; }
    qint16 MouseY() const { return mMouseY; }
    void SetMouseX(qint16 x) { mMouseX = x; }
    void SetMouseY(qint16 y) { mMouseY = y; }

    // True while a link set runs: the node page ignores clicks meanwhile.
    bool LinkInAction() const { return mLinkInAction; }
    void SetLinkInAction(bool inAction) { mLinkInAction = inAction; }

    // Running executions, nested (a correction button runs a set from a set).
    int Nesting() const { return mNesting; }
    void SetNesting(int nesting) { mNesting = nesting; }
    // Full path of the last sound file a sound link started.
    QString LastSound() const { return mLastSound; }
    void SetLastSound(const QString &path) { mLastSound = path; }

    // --- running links
    // What ExecuteLink works with; without a navigator and a document it logs and does nothing.
    struct Services
    {
        UiServices *ui = nullptr;
        QString title;                      // message titles
        classNavigator *navigator = nullptr;
        const XeDocumentController *document = nullptr;
        INavigatorStage *stage = nullptr;
        ILinkHost *host = nullptr;           // rewrites (new nodes, link windows)
        IXeSound *sound = nullptr;           // the reader's sound control
        ILinkTools *tools = nullptr;         // questionnaire, products, printing, search
        XeLanguage *language = nullptr;      // the reader's language
        QString installFolder;               // "Registrazioni" lives under it
    };
    void SetServices(const Services &services) { mServices = services; }
    const Services &services() const { return mServices; }

    // Performs the current set link by link (see docs/links.md).
    void ExecuteLink();
    // Runs the start links of the current node.
    void RunStartLinks(bool capturing = false);
    static constexpr int kMaxNesting = 128;

    // The link windows shown in reader mode, most recent first.
    const QList<int> &LinkWindows() const { return mLinkWindows; }
    void ClearLinkWindows() { mLinkWindows.clear(); }
    // A mouse press on the page: hides the most recent link window.
    void HideLastLinkWindow();
    // Forgets what the reader allowed or refused (the document closed).
    void ForgetPermissions() { mPermissions.clear(); }

    static QString ProgramQuestion(const QString &file);

private:
    enum class Step { Next, Stop };
    Step perform(XeLink &link, int &textWindow);
    Step showWindow(XeLink &link, int &textWindow);
    Step shellFile(const XeLink &link);
    Step delay(const XeLink &link);
    Step playSound(const XeLink &link);
    Step openAddress(const QString &address, const QString &failure);
    Step laterTool(const XeLink &link, const QString &name, const QString &authoringText);
    // Runs an action on the viewers of the current node's windows.
    Step viewerAction(const std::function<void(LinkViewerActions &)> &action);
    Step toolLink(const XeLink &link, const QString &name, const QString &authoringText = {});
    Step question(const XeLink &link);
    Step verify(const XeLink &link);
    // Runs `set` nested in the set being run, which is current again
    // afterwards; `set` as its run rewrote it, nothing when it did not.
    std::optional<XeLinkSet> runNested(const XeLinkSet &set);
    Step speak(const XeLink &link);
    Step recordSound(const XeLink &link);
    ILinkTools &tools() const;
    bool saveQuestions();
    bool allowed(const QString &file);
    bool readerMode() const;
    QString resolve(const QString &name) const;
    void message(MessageIcon icon, const QString &text);
    void info(const QString &text) { message(MessageIcon::Information, text); }

    Services mServices;
    QList<int> mLinkWindows;
    QHash<QString, bool> mPermissions;
    XeLinkSet mLinks;
    bool mHasLinks = false;
    bool mModified = false;
    bool mConfirmed = false;
    qint16 mMouseX = 0;
    qint16 mMouseY = 0;
    bool mLinkInAction = false;
    int mNesting = 0;
    QString mLastSound;
    EditorFactory mEditorFactory;
};
