#include "XeViewerFactory.h"

#include "XeSlide.h"
#include "XeWindow.h"

#include <QWidget>

#include <utility>

namespace {

using Maker = IXeViewer *(*)(QWidget *parent);

template <typename Viewer>
IXeViewer *make(QWidget *parent)
{
    return new Viewer(parent);
}

// One line per window kind that has a viewer.
constexpr std::pair<int, Maker> kViewers[] = {
    {XeWindow::Background, &make<XeSlide>},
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
