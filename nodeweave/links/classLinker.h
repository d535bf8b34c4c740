#pragma once
// The program's one linker: holds the link set being worked on and the click
// position that triggered it, opens the link editor on the set, and
// describes its links. Created at start-up and kept in the program context.

#include "ILinker.h"

#include <functional>
#include <memory>

class ILinkEditor;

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

private:
    XeLinkSet mLinks;
    bool mHasLinks = false;
    bool mModified = false;
    qint16 mMouseX = 0;
    qint16 mMouseY = 0;
    bool mLinkInAction = false;
    int mNesting = 0;
    QString mLastSound;
    EditorFactory mEditorFactory;
};
