/*
 * Runs one alignment routine on the page editor's movers. It collects the rectangles of movers
 * that have a control, moves them into the container's own twips, lets Alignement compute new
 * rectangles, moves them back, raises each to its mover's minimum size and commits them together.
 * Commands maps each menu item name to its routine and code. Nothing runs with an empty mover set,
 * with no viewer for the selected window, or while the context is busy; the busy guard holds until
 * Run returns.
 */
#include "NwPageAligner.h"

#include "Alignement.h"
#include "IXeViewer.h"
#include "NwContext.h"
#include "NwPageEditor.h"
#include "NwStatusPanels.h"
#include "XeMoverSet.h"
#include "XeTwips.h"

const QList<NwPageAligner::Command> &NwPageAligner::Commands()
{
    using R = Routine;
    static const QList<Command> commands = {
        {"mnuFormatAlignLeft", R::AlignEdges, 1},
        {"mnuFormatAlignVertical", R::AlignCentres, 1},
        {"mnuFormatAlignRigth", R::AlignEdges, 2},
        {"mnuFormatAlignTop", R::AlignEdges, 3},
        {"mnuFormatAlignHorizontal", R::AlignCentres, 2},
        {"mnuFormatAlignBottom", R::AlignEdges, 4},
        {"mnuFormatAlignGrid", R::SnapToGrid, 1},
        {"mnuFormatDimensionWidth", R::MakeSameSize, 1},
        {"mnuFormatDimensionHeight", R::MakeSameSize, 2},
        {"mnuFormatDimensionBoth", R::MakeSameSize, 3},
        {"mnuFormatDimToGrid", R::SnapToGrid, 2},
        {"mnuFormatAlignHorizDistribute", R::Distribute, 1},
        {"mnuFormatAlignVertDistribute", R::Distribute, 2},
        {"mnuFormatAlignCenterInFormHoriz", R::CenterInContainer, 1},
        {"mnuFormatAlignCenterInFormVert", R::CenterInContainer, 2},
    };
    return commands;
}

void NwPageAligner::Run(Routine routine, int code)
{
    XeMoverSet &set = mEditor.Movers();
    IXeViewer *container = mEditor.ViewerOf(mEditor.SelectedWindow());
    if (set.Empty() || !container || mCtx.busy.isBusy())
        return;
    XeBusyGuard busy(mCtx.busy);
    QList<QRect> rects;
    QList<XeMover *> items;
    // Only movers with a control take part; items and rects are filled together, so index i names
    // the same mover in both, which the write-back loop relies on.
    for (const auto &m : set)
        if (m->HasControl()) {
            items.append(m.get());
            rects.append(m->Rect());
        }
    // The routines work in the container's own twips: the page for a window
    // being moved, the window's object area for its objects.
    const bool windows = mEditor.MovingWindow();
    // For objects the origin is the window's object origin: an object at x 1500 with origin x 500
    // is aligned at 500 and put back at 1500 plus whatever the routine moved it.
    const QPoint origin = windows ? QPoint() : mEditor.ObjectOrigin(mEditor.SelectedWindow());
    for (QRect &r : rects)
        r.translate(-origin);
    // Windows are laid out inside the viewer's parent widget, its pixel size turned into twips by
    // XeTwips::PerPixel; objects inside the window's object area.
    const QSize size = windows ? container->parentWidget()->size() * XeTwips::PerPixel : container->ObjectArea().size();
    switch (routine) {
    case Routine::CenterInContainer: rects = Alignement::CenterInContainer(code, rects, size); break;
    case Routine::AlignCentres: rects = Alignement::AlignCentres(code, rects); break;
    case Routine::MakeSameSize: rects = Alignement::MakeSameSize(code, rects); break;
    // The grid spacing comes from the first mover of the set.
    case Routine::SnapToGrid: rects = Alignement::SnapToGrid(code, rects, set.First().GridX, set.First().GridY); break;
    case Routine::AlignEdges: rects = Alignement::AlignEdges(code, rects); break;
    case Routine::Distribute: rects = Alignement::Distribute(code, rects); break;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A snapped or copied size never goes below the object's minimum.
        XeMover &m = *items[i];
        QRect r = rects.at(i).translated(origin);
        // A routine that gives width 100 to a mover whose MinWidth is 240 leaves it 240 twips
        // wide.
        r.setWidth(qMax(r.width(), m.MinWidth));
        r.setHeight(qMax(r.height(), m.MinHeight));
        // Handles are hidden while the rectangle changes and shown again only after the commit.
        m.ShowHandles(false);
        m.SetRect(r);
    }
    // Nothing moved leaves the document as it was, without an undo state.
    mEditor.CommitMovers(true, false);
    for (XeMover *m : items)
        m->ShowHandles(true);
    // The status panel shows the first mover's place after the change.
    mEditor.Panels().ShowPlace(set.First().Rect());
}
