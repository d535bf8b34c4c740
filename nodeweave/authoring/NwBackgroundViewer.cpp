/*
 * Adapts an XeSlide child to the viewer interface. The slide's mouse, click, button and file-error
 * signals are forwarded as the viewer's own. Load sets the window's buttons and fields on the
 * control, then builds a slide document from the window and the viewer environment and hands it
 * over. Play mode, media stop and geometry pass straight through. mLoaded holds the file name of
 * the last successful load and is cleared on failure or Clear.
 */
#include "NwBackgroundViewer.h"

#include "XeSlide.h"
#include "XeWindow.h"

NwBackgroundViewer::NwBackgroundViewer(QWidget *parent) : IXeViewer(parent)
{
    setObjectName(QStringLiteral("xewBackg"));
    // The slide is a child of this viewer; resizeEvent keeps it covering the whole viewer.
    mSlide = new XeSlide(this);
    connect(mSlide, &XeSlide::MouseDown, this, &IXeViewer::MouseDown);
    connect(mSlide, &XeSlide::MouseMove, this, &IXeViewer::MouseMove);
    connect(mSlide, &XeSlide::MouseUp, this, &IXeViewer::MouseUp);
    connect(mSlide, &XeSlide::Click, this, &IXeViewer::Click);
    connect(mSlide, &XeSlide::DblClick, this, &IXeViewer::DblClick);
    connect(mSlide, &XeSlide::ButtonClick, this, &IXeViewer::ButtonClick);
    connect(mSlide, &XeSlide::FileError, this, &IXeViewer::FileError);
}

int NwBackgroundViewer::Kind() const
{
    return XeWindow::Background;
}

bool NwBackgroundViewer::Load(const XeWindow &window)
{
    const XeViewerEnvironment &env = Environment();
    mSlide->SetLanguage(env.Country);
    mSlide->SetButtons(window.Btn());
    mSlide->SetTextFields(window.Txf());
    mSlide->SetImageFields(window.Imf());
    mSlide->SetButtonSound(env.ButtonSound);
    mSlide->ShowButtons(true);
    XeSlideDoc slide;
    slide.Source().Location = env.SourceLocation;
    slide.Source().Mode = env.SourceMode;
    slide.Source().Language.SetCountry(env.Country);
    // By this point the buttons and fields are already on the control. On failure SetSlide is not
    // called, mLoaded is cleared and the slide's error text goes out through FileError.
    if (!slide.LoadBackground(window.FileName, window.Width, window.Height, window.FxEffect)) {
        mLoaded.clear();
        emit FileError(slide.ErrorText());
        return false;
    }
    mLoaded = window.FileName;
    mSlide->SetSlide(slide);
    mSlide->UpdateBackg(true);
    // The slide is loaded hidden; PlayEntrance shows the viewer and then the slide.
    mSlide->Show(false);
    return true;
}

void NwBackgroundViewer::Clear()
{
    mSlide->Clear(false);
    mLoaded.clear();
}

void NwBackgroundViewer::SetPlayMode(bool play)
{
    mSlide->SetPlayMode(play);
}

bool NwBackgroundViewer::PlayMode() const
{
    return mSlide->PlayMode();
}

void NwBackgroundViewer::PlayEntrance(const XeFxEffect &)
{
    // A background's effects belong to its slide objects.
    show();
    mSlide->Show(true);
}

void NwBackgroundViewer::StopMedia()
{
    mSlide->StopMedia();
}

void NwBackgroundViewer::resizeEvent(QResizeEvent *event)
{
    IXeViewer::resizeEvent(event);
    mSlide->setGeometry(rect());
}
