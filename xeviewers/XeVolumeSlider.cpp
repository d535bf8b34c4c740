/*
 * A popup frame around a vertical slider from 0 to 100. Each change the reader makes is passed on
 * as VolumeChosen, while SetVolume moves the slider silently.
 */
#include "XeVolumeSlider.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

XeVolumeSlider::XeVolumeSlider(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , mSlider(new QSlider(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("frmVolume"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    mSlider->setObjectName(QStringLiteral("sldVolume"));
    mSlider->setRange(0, 100);
    mSlider->setPageStep(10);
    mSlider->setToolTip(QStringLiteral("Volume"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addWidget(mSlider);
    resize(28, 120);
    connect(mSlider, &QSlider::valueChanged, this, &XeVolumeSlider::VolumeChosen);
}

void XeVolumeSlider::SetVolume(int percent)
{
    // The slider's signals are blocked so that a volume set from code does not come back as
    // VolumeChosen.
    const QSignalBlocker blocker(mSlider);
    mSlider->setValue(percent);
}

int XeVolumeSlider::Volume() const
{
    return mSlider->value();
}

void XeVolumeSlider::ShowAt(const QPoint &global)
{
    move(global);
    show();
    // Focus lets the arrow and page keys move the slider at once.
    mSlider->setFocus();
}
