#pragma once
// The settings dialogs of a video window ("Video": speed, loop, tool bar,
// automatic start, pausing the node sound) and of an image window in zoom
// mode ("Zoom": action and move modes, factor, magnifying glass, step and
// offsets). Each edits a copy of the window's values; the caller reads them
// back after OK when Modified().

#include "XeZoomProp.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

struct VideoOptions
{
    bool OptLoop = false;
    bool OptToolBar = false;
    qint32 Speed = 100;
    bool StopSound = false;
    bool AutoPlay = false;

    bool operator==(const VideoOptions &) const = default;
};

class frmVideoOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmVideoOptions(QWidget *parent = nullptr);
    void SetOptions(const VideoOptions &options);
    VideoOptions Options() const;
    // Shows the dialog; true when the author confirmed a change.
    bool ShowDialog(VideoOptions &options);
    bool Modified() const { return mModified; }

private:
    bool mModified = false;
    QCheckBox *mLoop = nullptr;
    QCheckBox *mToolBar = nullptr;
    QCheckBox *mAutoPlay = nullptr;
    QCheckBox *mStopSound = nullptr;
    QSpinBox *mSpeed = nullptr;
};

class frmZoomOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmZoomOptions(QWidget *parent = nullptr);
    void SetZoom(const XeZoomProp &zoom);
    XeZoomProp Zoom() const;
    bool ShowDialog(XeZoomProp &zoom);
    bool Modified() const { return mModified; }

private:
    bool mModified = false;
    QComboBox *mAction = nullptr;
    QComboBox *mMove = nullptr;
    QComboBox *mZoomMode = nullptr;
    QCheckBox *mActive = nullptr;
    QDoubleSpinBox *mFactor = nullptr;
    QSpinBox *mGlassesWidth = nullptr;
    QSpinBox *mGlassesHeight = nullptr;
    QDoubleSpinBox *mGlassesFactor = nullptr;
    QSpinBox *mStep = nullptr;
    QSpinBox *mOffsetX = nullptr;
    QSpinBox *mOffsetY = nullptr;
};
