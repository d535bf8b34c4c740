#pragma once
// Where the selected button shows itself in advance: on a background in work
// mode, the image fields numbered as the button's preview field
// (`ImageFieldId`) show its caption in the current language and its preview
// picture (`ImageFieldFile`), highlighted. Whatever showed a preview before
// is put back first, so at most one background shows one.

#include <QPointer>

class XeButton;
class XeSlide;

class NwImageFieldPreview
{
public:
    // `slide`: the background viewer holding `button`; `text`: the button's
    // caption in the current language.
    void Show(XeSlide *slide, const XeButton &button, const QString &text);
    // Every field of the last background drawn as it is.
    void Clear();

private:
    QPointer<XeSlide> mSlide;
};
