#pragma once
// What the print dialog decides, kept from one use to the next while the
// program runs: the frame on the page (offsets beyond the printer's own,
// width and height, twips) and the pages. Reads and writes the margin
// fields (centimetres, "2,50"; "2.5" is read too, whatever the locale) and
// checks a page range against the pages the text has. No widgets.

#include <QString>

#include <optional>

// The chosen printer's page, in twips: the paper and the part of it the
// printer can print on.
struct SwPageMetrics
{
    int pageWidth = 0;
    int pageHeight = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int leftOffset = 0;
    int topOffset = 0;

    int unprintableRight() const { return qMax(0, pageWidth - printableWidth - leftOffset); }
    int unprintableBottom() const { return qMax(0, pageHeight - printableHeight - topOffset); }
};

struct SwMargins
{
    double left = 0; // centimetres
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class SwPrintSettings
{
public:
    static constexpr int TwipsPerCm = 567;
    // The margin the first use of the dialog proposes on the left, top and bottom.
    static constexpr double FirstMargin = 2.0;

    // "2,5", "2.5", " 2 " -> 2.5, 2; nullopt for anything else.
    static std::optional<double> parseCentimetres(const QString &typed);
    // 2.5 -> "2,50".
    static QString formatCentimetres(double centimetres);

    // The margins the dialog shows when it opens, for a text `docWidth` twips wide.
    SwMargins proposedMargins(const SwPageMetrics &page, int docWidth) const;
    // Each margin raised to what the printer cannot print on that side.
    static SwMargins validated(const SwMargins &margins, const SwPageMetrics &page);
    // The frame from the margins; false when no room is left for the text.
    bool setFrame(const SwMargins &margins, const SwPageMetrics &page);
    // The pages: all, or the range of the page fields (from 1).
    void setPages(bool all, int from, int to);

    // A range the text cannot print, and the field value that mends it.
    enum class RangeFault { None, FromBeyondEnd, FromBelowOne, ToBeforeFrom };
    struct RangeCheck
    {
        RangeFault fault = RangeFault::None;
        int correctedValue = 0; // of the from field, or of the to field
        bool inFromField() const { return fault == RangeFault::FromBeyondEnd || fault == RangeFault::FromBelowOne; }
    };
    RangeCheck checkRange(int pageCount) const;
    // Whether page `page` (from 0) of the text is printed.
    bool prints(int page) const;

    int extraLeft = 0;
    int extraTop = 0;
    int docWidth = 0;   // 0 until the dialog is first used
    int pageHeight = 0;
    bool allPages = true;
    int firstPage = 0;
    int lastPage = -1;  // -1: to the end
};
