#include "frmBuilder.h"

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
}

void frmBuilder::setPageSize(const QSize &pixels)
{
    mContainer->resize(pixels);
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
