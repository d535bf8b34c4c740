#include "frmBuilder.h"

#include "NwBackgroundViewer.h"
#include "XeWinBrowser.h"
#include "XeWinImage.h"
#include "XeWinInternet.h"
#include "XeWinMovie.h"
#include "XeWinOle.h"
#include "XeWinText.h"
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
    IXeViewer *viewer = nullptr;
    switch (kind) {
    case XeWindow::Background: viewer = new NwBackgroundViewer(mContainer); break;
    case XeWindow::Browser: viewer = new XeWinBrowser(mContainer); break;
    case XeWindow::Image: viewer = new XeWinImage(mContainer); break;
    case XeWindow::Internet: viewer = new XeWinInternet(mContainer); break;
    case XeWindow::Video: viewer = new XeWinMovie(mContainer); break;
    case XeWindow::Ole: viewer = new XeWinOle(mContainer); break;
    case XeWindow::Text: viewer = new XeWinText(mContainer); break;
    default: return nullptr;   // database forms: the form control comes with its own work
    }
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
