#include "frmBuilder.h"

#include "IXeViewer.h"
#include "XeViewerFactory.h"
#include "XeWinInternet.h"
#include "XeWindow.h"

#include <QFrame>
#include <QPalette>

frmBuilder::frmBuilder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBuilder"));
    mContainer = new QWidget(this);
    mContainer->setObjectName(QStringLiteral("picContainer"));
    mContainer->setAutoFillBackground(true);
    QPalette palette = mContainer->palette();
    palette.setColor(QPalette::Window, Qt::white);
    mContainer->setPalette(palette);
    mContainer->resize(kDefaultPageWidth, kDefaultPageHeight);
    mContainer->setFocusPolicy(Qt::StrongFocus);
    // The document border: a line round the page, under every viewer.
    auto *border = new QFrame(mContainer);
    border->setObjectName(QStringLiteral("shpDocBorder"));
    border->setFrameShape(QFrame::Box);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setGeometry(mContainer->rect());
    border->hide();
    mDocBorder = border;
}

IXeViewer *frmBuilder::CreateViewer(int kind)
{
    // Database forms have no viewer until the form control comes.
    IXeViewer *viewer = XeViewerFactory::Create(kind, mContainer).release();
    if (!viewer)
        return nullptr;
    if (kind == XeWindow::Background)
        viewer->setObjectName(QStringLiteral("xewBackg"));
    viewer->hide();
    return viewer;
}

void frmBuilder::PreparePage(const QSize &pixels)
{
    if (pixels.isValid() && pixels != mContainer->size())
        setPageSize(pixels);
    mContainer->show();
}

bool frmBuilder::InternetEngineAvailable() const
{
    return XeWinInternet::EngineAvailable();
}

void frmBuilder::SetDocBorderVisible(bool visible)
{
    mDocBorder->setGeometry(mContainer->rect());
    mDocBorder->setVisible(visible);
    mDocBorder->lower();
}

bool frmBuilder::DocBorderVisible() const
{
    return mDocBorder->isVisibleTo(mContainer);
}

void frmBuilder::setPageSize(const QSize &pixels)
{
    mContainer->resize(pixels);
    mDocBorder->setGeometry(mContainer->rect());
    recentre();
}

QSize frmBuilder::pageSize() const
{
    return mContainer->size();
}

void frmBuilder::recentre()
{
    mContainer->move(qMax(0, (width() - mContainer->width()) / 2), mContainer->y());
}

void frmBuilder::setPageTop(int pixels)
{
    mContainer->move(mContainer->x(), pixels);
}

void frmBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    recentre();
}
