#pragma once
// "Ottimi&zza Immagine" (F6): the image optimisation dialog on the picture
// of the selected background or image window. When the author saved the
// picture under another name or format, the window may take the new file
// (copied into the document folder), and the show-window links of the node
// that bring this window up name it too. No widgets of its own: the dialog
// is a hook, so tests run the command without it.

#include "XeHandle.h"

#include <QString>

#include <functional>

class NwContext;

class NwReduceImage
{
public:
    struct Outcome
    {
        bool modified = false;   // a picture was written
        QString fileName;        // the file last written (or the one given)
    };
    // Shows the dialog on `file` with the size the window would like (pixels).
    using Dialog = std::function<Outcome(const QString &file, int optimalWidth, int optimalHeight)>;

    NwReduceImage(NwContext &context, Dialog dialog) : mCtx(context), mDialog(std::move(dialog)) {}

    // True when the window must be shown again from its file.
    bool Run(const XeWindowHandle &window);

private:
    void info(const QString &text);
    void takeNewFile(const XeWindowHandle &window, const QString &newFile);

    NwContext &mCtx;
    Dialog mDialog;
};
