/*
 * Previews a document by loading it and drawing the background its first node names as primary. A
 * slide file is rendered, a picture file is scaled to the pane, and anything else gives an empty
 * image.
 */
#include "classFileDialogPreviewDmt.h"

#include "XeDocument.h"
#include "XeNode.h"
#include "XeUtility.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

QImage classFileDialogPreviewDmt::picture(const QString &path) const
{
    // Names inside the document resolve against its own folder (Load does
    // that), so the current folder is never changed here.
    XeDocument document;
    // Nodes are numbered from 1; an unreadable document, or one without nodes, gives no picture.
    if (!document.Open(path) || !document.Load() || document.NodeCount() < 1)
        return {};
    const XeNode *node = document.Nodes(1);
    const int index = node->PrimaryPresent(XeWindow::Background);
    const XeWindow *window = index > 0 ? node->Win(index) : nullptr;
    if (!window || window->FileName.isEmpty())
        return {};
    const QString file = window->FileName;
    const QString extension = XeUtility::GetExtension(file);
    if (extension.compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0) {
        XeSlideDoc slide;
        if (!slide.Load(file) || !slide.Background() || slide.Background()->Width <= 0)
            return {};
        XeSlideRenderer renderer;
        // The scale makes the slide background as wide as the pane: a background exactly
        // kPaneWidth pixels wide, in twips, draws at 1.0.
        return renderer.Render(slide, double(kPaneWidth) * XeTwips::PerPixel / slide.Background()->Width);
    }
    if (pictureExtensions().contains(extension))
        return scaledPicture(file, QSize(kPaneWidth, kPaneHeight));
    return {};
}
