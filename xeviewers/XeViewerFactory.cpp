/*
 * Maps a window kind to a function that creates its viewer by a linear search of a fixed table.
 * Create wraps the new viewer in a unique_ptr, or returns an empty one for a kind with no entry.
 * HasViewer asks the same table.
 */
#include "XeViewerFactory.h"

#include "XeSlide.h"
#include "XeWinBrowser.h"
#include "XeWinImage.h"
#include "XeWinInternet.h"
#include "XeWinMovie.h"
#include "XeWinOle.h"
#include "XeWinText.h"
#include "XeWindow.h"

#include <QWidget>

#include <utility>

namespace {

using Maker = IXeViewer *(*)(QWidget *parent);

// One instance per viewer type gives the table a plain function pointer to store.
template <typename Viewer>
IXeViewer *make(QWidget *parent)
{
    return new Viewer(parent);
}

// One line per window kind that has a viewer.
constexpr std::pair<int, Maker> kViewers[] = {
    {XeWindow::Background, &make<XeSlide>},
    {XeWindow::Browser, &make<XeWinBrowser>},
    {XeWindow::Image, &make<XeWinImage>},
    {XeWindow::Internet, &make<XeWinInternet>},
    {XeWindow::Video, &make<XeWinMovie>},
    {XeWindow::Ole, &make<XeWinOle>},
    {XeWindow::Text, &make<XeWinText>},
};

Maker makerFor(int kind)
{
    for (const auto &[k, maker] : kViewers)
        if (k == kind)
            return maker;
    return nullptr;
}

} // namespace

std::unique_ptr<IXeViewer> XeViewerFactory::Create(int kind, QWidget *parent)
{
    const Maker maker = makerFor(kind);
    return std::unique_ptr<IXeViewer>(maker ? maker(parent) : nullptr);
}

bool XeViewerFactory::HasViewer(int kind)
{
    return makerFor(kind) != nullptr;
}
