#pragma once
// The link actions that command what a window's viewer shows: an image's
// zoom and scrolling, a video's play and stop, a text's anchors, an
// Internet window's address and navigation commands, and the page's text
// note. Which window of the current node an action takes, and what it says
// when there is none, is decided here; the stage does the viewer's part.

#include "ui/UiServices.h"

#include <QPoint>
#include <QUrl>

#include <functional>

class INavigatorStage;
class LinkData;
class XeNode;

class LinkViewerActions
{
public:
    using Message = std::function<void(MessageIcon, const QString &)>;

    LinkViewerActions(INavigatorStage &stage, const XeNode &node, Message message)
        : mStage(stage), mNode(node), mMessage(std::move(message)) {}

    void ZoomImage(const LinkData &data);
    void MoveImage(const LinkData &data);
    void PlayVideo(const LinkData &data);
    // `textWindow`: the id of the text window a link of the same set
    // showed, 0 when none did.
    void AnchorText(const LinkData &data, int textWindow);
    // The node's primary Internet window, when it shows, goes to `address`;
    // an address links may not open gets `failure` instead.
    void OpenInInternetWindow(const QString &address, const QString &failure);
    // False when no Internet window of the node has a viewer (the caller beeps).
    bool WebCommand(const LinkData &data);
    // `text` may be multilingual: the note shows the part of `country`.
    void TextNote(const LinkData &data, const QString &text, const QPoint &twips, int country);

    // The scrolling step of a move: `size` (pixels) x `percent` / 400,
    // rounded to the nearest whole number, a half to the even one.
    static int MoveStep(int size, int percent);
    // The address as a URL when links may open it (http, https, mailto);
    // an empty URL otherwise.
    static QUrl SafeAddress(const QString &address);

private:
    // The id of the node's primary window of `kind` when a viewer shows it; 0 otherwise.
    int shownPrimary(int kind) const;

    INavigatorStage &mStage;
    const XeNode &mNode;
    Message mMessage;
};
