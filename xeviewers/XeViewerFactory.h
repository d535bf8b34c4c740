#pragma once
// Makes the viewer control for a window kind. Each kind the suite can show
// is one line of the table in XeViewerFactory.cpp; a kind without a line
// has no viewer yet and gets none (the caller shows nothing for it).

#include <memory>

class IXeViewer;
class QWidget;

namespace XeViewerFactory {

// A new viewer for windows of `kind` (XeWindow::Kind), child of `parent`;
// nullptr for a kind that has no viewer.
std::unique_ptr<IXeViewer> Create(int kind, QWidget *parent = nullptr);
bool HasViewer(int kind);

} // namespace XeViewerFactory
