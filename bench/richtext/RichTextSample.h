/*
 * Builds the sample RTF text once per process, as a function-local static in rtf(), and hands out
 * a reference to that same bytes object on every call. rtf() appends paragraphs until the size
 * limit is reached and inserts tables and pictures at fixed paragraph counts. pictureHex supplies
 * each picture's PNG data as hex digits.
 */
#pragma once
// The 5 MB RTF the rich-text benchmarks read and write: justified
// paragraphs of mixed fonts, sizes, bold, italic, colour, underline colour
// and raised text, tab stops, an 8-row table every 40 paragraphs and a
// 160x120 PNG picture every 60 paragraphs. Made once, in memory.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>

namespace RichTextSample {

// Red comes from x and the seed, green from y, and blue from a generator seeded with the same
// seed, between 0 and 63. The same paragraph number therefore always yields the same PNG bytes.
inline QByteArray pictureHex(int seed)
{
    QImage image(160, 120, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + seed) & 0xFF, (y * 5) & 0xFF, random.bounded(64)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

inline const QByteArray &rtf()
{
    // The lambda runs only on the first call; later calls return the already built bytes.
    static const QByteArray rtf = [] {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\paperw11906\\margl1134\\margr1134\n";
        int n = 0;
        // The size is checked only before each paragraph, so the result runs a little past 5 MiB,
        // and past it further if that last paragraph also carries a table or picture.
        while (out.size() < 5 * 1024 * 1024) {
            ++n;
            // The left indent cycles through five values: n = 7 gives 7 % 5 * 100 = 200.
            out += "\\pard\\qj\\li" + QByteArray::number(n % 5 * 100) + "\\fi-200\\sa120\\tx2000\\tqr\\tx6000 ";
            for (int run = 0; run < 6; ++run) {
                // Runs alternate between f0 and f1 and grow in size from 20 to 30 half-points.
                out += "{\\f" + QByteArray::number(run % 2) + "\\fs" + QByteArray::number(20 + run * 2);
                if (run == 1) out += "\\b";
                if (run == 2) out += "\\i\\cf1";
                if (run == 3) out += "\\ul\\ulc2";
                if (run == 4) out += "\\up6";
                out += " Paragrafo " + QByteArray::number(n) + " con testo formattato, citt\\'e0 e perch\\u233\\'e9;\\tab colonna.}";
            }
            out += "\\par\n";
            // Tables follow paragraphs 40, 80 and so on, and pictures follow paragraphs 60, 120
            // and so on. Paragraph 120 gets both.
            if (n % 40 == 0) {
                for (int row = 0; row < 8; ++row) {
                    out += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\cellx8000\\pard\\intbl ";
                    for (int cell = 0; cell < 4; ++cell)
                        out += "cella " + QByteArray::number(row) + "." + QByteArray::number(cell) + "\\cell ";
                    out += "\\row\n";
                }
            }
            if (n % 60 == 0)
                out += "\\pard{\\*\\shppict{\\pict\\pngblip\\picwgoal2400\\pichgoal1800\n" + pictureHex(n) + "}}\\par\n";
        }
        out += "}";
        return out;
    }();
    return rtf;
}

} // namespace RichTextSample
