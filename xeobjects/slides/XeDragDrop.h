#pragma once
// Drag-and-drop settings of one slide object (`DragDrop`): whether a reader
// may drag it in a playing slide, where it started, and whether it may also
// be turned and resized (images only).

#include "slides/XeSlideJson.h"

class XeDragDrop
{
public:
    bool Enabled = false;
    int OriginalLeft = 0;    // twips, the place it returns to
    int OriginalTop = 0;
    bool EnableRotateAndResize = false;
    bool ReturnWhenWrong = true; // dropped outside its target: back to the original place

    void Initialize(const XeDragDrop &other) { *this = other; }

    // Names every stored member once for the slide file; see XeSoundSettings::Visit.
    template <typename V, typename D>
    static void Visit(V &v, D &s)
    {
        static const XeDragDrop d;
        v.flag("enabled", s.Enabled, d.Enabled);
        v.num("originalLeft", s.OriginalLeft, d.OriginalLeft, -XeSlideJson::kMaxTwips, XeSlideJson::kMaxTwips);
        v.num("originalTop", s.OriginalTop, d.OriginalTop, -XeSlideJson::kMaxTwips, XeSlideJson::kMaxTwips);
        v.flag("rotateAndResize", s.EnableRotateAndResize, d.EnableRotateAndResize);
        v.flag("returnWhenWrong", s.ReturnWhenWrong, d.ReturnWhenWrong);
    }

    bool operator==(const XeDragDrop &) const = default;
};
