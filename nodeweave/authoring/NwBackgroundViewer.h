#pragma once
// The background viewer (`xewBackg`): the slide control showing a node's
// background window, a ".ply" slide or a picture stretched over the page,
// with the window's buttons, text fields and image fields over it. It
// adapts XeSlide to the viewer interface the page uses for every window.

#include "IXeViewer.h"

class XeSlide;

class NwBackgroundViewer : public IXeViewer
{
    Q_OBJECT
public:
    explicit NwBackgroundViewer(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;
    void SetPlayMode(bool play) override;
    bool PlayMode() const override;
    void PlayEntrance(const XeFxEffect &effect) override;
    void StopMedia() override;
    XeSlide *Slide() const { return mSlide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    XeSlide *mSlide = nullptr;
    QString mLoaded;
};
