/*
 * Converts between the print dialog's margin fields in centimetres and a frame stored in twips
 * (567 to the centimetre), and keeps the page range. proposedMargins fills the fields, validated
 * raises them to what the printer cannot print, and setFrame stores them. While docWidth is still
 * 0, proposedMargins gives the first-use proposal. setPages stores 0-based pages that checkRange
 * and prints then read.
 */
#include "SwPrintSettings.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

std::optional<double> SwPrintSettings::parseCentimetres(const QString &typed)
{
    // One to three digits, then an optional comma or point and any digits, so "2," passes but a
    // sign or an inner blank does not; the comma becomes a point and the C locale reads it, so
    // "2,5" gives 2.5 whatever the system locale.
    static const QRegularExpression number(QStringLiteral("^\\d{1,3}([.,]\\d*)?$"));
    QString text = typed.trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString SwPrintSettings::formatCentimetres(double centimetres)
{
    // Italian puts a comma before the decimals and points between thousands, so removing the
    // points turns 1234.5 into "1234,50" instead of "1.234,50".
    return QLocale(QLocale::Italian, QLocale::Italy).toString(centimetres, 'f', 2).remove(QLatin1Char('.'));
}

SwMargins SwPrintSettings::proposedMargins(const SwPageMetrics &page, int textWidth) const
{
    const double cm = TwipsPerCm;
    if (docWidth == 0) {
        // First use: the text keeps its width, with room round it.
        const double left = qMax(FirstMargin, page.leftOffset / cm);
        // The right margin is what the page leaves after the left margin and the text: page 11906,
        // left 2 cm (1134) and text 9000 leave 1772 twips, about 3.13 cm.
        return {left, qMax(FirstMargin, page.topOffset / cm), (page.pageWidth - left * cm - textWidth) / cm,
                qMax(FirstMargin, page.unprintableBottom() / cm)};
    }
    const int left = page.leftOffset + extraLeft;
    const int top = page.topOffset + extraTop;
    return {left / cm, top / cm, (page.pageWidth - left - textWidth) / cm, (page.pageHeight - top - pageHeight) / cm};
}

SwMargins SwPrintSettings::validated(const SwMargins &m, const SwPageMetrics &page)
{
    const double cm = TwipsPerCm;
    auto atLeast = [](double value, double least) { return value < 0 || value < least ? least : value; };
    // Compared as the fields show them, so 0,42 typed over 0,4233 stands.
    auto shown = [](double value) { return std::round(value * 100) / 100; };
    return {atLeast(m.left, shown(page.leftOffset / cm)), atLeast(m.top, shown(page.topOffset / cm)),
            atLeast(m.right, shown(page.unprintableRight() / cm)), atLeast(m.bottom, shown(page.unprintableBottom() / cm))};
}

bool SwPrintSettings::setFrame(const SwMargins &m, const SwPageMetrics &page)
{
    const int left = int(std::lround(m.left * TwipsPerCm));
    const int top = int(std::lround(m.top * TwipsPerCm));
    const int width = page.pageWidth - left - int(std::lround(m.right * TwipsPerCm));
    const int height = page.pageHeight - top - int(std::lround(m.bottom * TwipsPerCm));
    // Less than 567 twips (1 cm) across or down is refused, and the stored frame is left as it
    // was.
    if (width < TwipsPerCm || height < TwipsPerCm)
        return false;
    docWidth = width;
    pageHeight = height;
    extraLeft = left - page.leftOffset;
    extraTop = top - page.topOffset;
    return true;
}

void SwPrintSettings::setPages(bool all, int from, int to)
{
    // From 1 with no end counts as all pages. The fields count from 1 and the stored pages from 0,
    // so from 3 to 5 gives firstPage 2 and lastPage 4.
    allPages = all || (from == 1 && to < 0);
    firstPage = allPages ? 0 : from - 1;
    lastPage = allPages || to == -1 ? -1 : to - 1;
}

SwPrintSettings::RangeCheck SwPrintSettings::checkRange(int pageCount) const
{
    // The checks run in this order, so a from beyond the end wins. With 4 pages, a firstPage of 5
    // gives FromBeyondEnd and 4 for the from field.
    if (firstPage > pageCount - 1)
        return {RangeFault::FromBeyondEnd, pageCount};
    if (firstPage < 0)
        return {RangeFault::FromBelowOne, 1};
    // A last page below -1 comes before the first as well.
    if (lastPage != -1 && lastPage < firstPage)
        return {RangeFault::ToBeforeFrom, firstPage + 1};
    return {};
}

bool SwPrintSettings::prints(int page) const
{
    if (allPages)
        return true;
    return page >= firstPage && (lastPage == -1 || page <= lastPage);
}
