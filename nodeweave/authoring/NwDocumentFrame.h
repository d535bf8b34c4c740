#pragma once
// What opening, creating and saving a document ask of the main window.
// frmMain carries them out; the document commands themselves hold no
// widgets.

#include <QSize>
#include <QString>
#include <QUrl>

class QWidget;

class NwDocumentFrame
{
public:
    virtual ~NwDocumentFrame() = default;

    virtual QWidget *dialogParent() = 0;
    virtual void SetCaption(const QString &caption) = 0;
    virtual void SetFullMenu(bool on) = 0;
    // Before a document replaces the shown one: "Solo finestre" and "Solo
    // collegamenti" disabled, the page's windows hidden, the selection and
    // the property menus cleared.
    virtual void prepareForLoading() = 0;
    // A document is open: "Spostamento area" released, the insert palette
    // shown when "Pulsantiera" is checked (not in reader mode), the page
    // sized to `pagePixels`, centred and shown.
    virtual void showDocumentPage(const QSize &pagePixels) = 0;
    // A new document: "Barra strumenti", "Barra di stato" and "Pulsantiera"
    // checked.
    virtual void checkViewBars() = 0;
    // The navigator's trail cleared and reset.
    virtual void resetNavigator() = 0;
    // The one place where a node becomes current; `store` records the jump.
    virtual void jumpToNode(int node, bool store) = 0;
    virtual void focusMain() = 0;
    // Shows the text window again after its viewer saved it.
    virtual void redisplayWindow(int window) = 0;

    // The dialogs of the document commands: true when confirmed.
    virtual bool askNewDocument(QString &path, int &width, int &height) = 0;
    virtual bool askRemoteStart(const QString &url, const QString &folder) = 0;
    // Fetches a remote document with a progress window; false (and why)
    // when it failed or was cancelled.
    virtual bool fetchRemoteDocument(const QUrl &webFolder, const QString &relativeDocument, const QString &folder,
                                     QString *error) = 0;
    // The model chooser: the model document's path, "" when cancelled.
    virtual QString chooseModel() = 0;
};
