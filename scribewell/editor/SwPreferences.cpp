/*
 * Reads and writes the editor preferences through classAppEnvirom, and turns the font ones into a
 * QFont and back. load keeps each field's current value unless the stored text is a number in
 * range, so it can run over defaults; save writes every key.
 */
#include "SwPreferences.h"

#include "XeNumber.h"
#include "classAppEnvirom.h"

namespace {

// An empty or missing value gives nullopt without parsing.
std::optional<qint64> number(const classAppEnvirom &settings, const char *key)
{
    const QString text = settings.readValue(QLatin1String(key));
    return text.isEmpty() ? std::nullopt : XeNumber::parseInteger(text);
}

QString switchText(bool on)
{
    // On is stored as -1 and off as 0; load takes any non-zero number as on.
    return XeNumber::toText(on ? -1 : 0);
}

} // namespace

void SwPreferences::load(const classAppEnvirom &settings)
{
    // Ranges are colour 0..0xFFFFFF, backup level 0..kMaxBackupLevel and font size 1..1638; a
    // stored FontSize of 0 or 2000 leaves fontSize as it was.
    if (const auto v = number(settings, "BackColor"); v && *v >= 0 && *v <= 0xFFFFFF)
        backColor = qint32(*v);
    if (const auto v = number(settings, "BackUpLevel"); v && *v >= 0 && *v <= kMaxBackupLevel)
        backupLevel = int(*v);
    if (const QString name = settings.readValue(QStringLiteral("FontName")).trimmed(); !name.isEmpty())
        fontName = name;
    if (const auto v = number(settings, "FontSize"); v && *v > 0 && *v <= 1638)
        fontSize = int(*v);
    auto readSwitch = [&](const char *key, bool &target) {
        if (const auto v = number(settings, key))
            target = *v != 0;
    };
    readSwitch("FontBold", fontBold);
    readSwitch("FontItalic", fontItalic);
    // The key is spelled "Ruller" in both load and save.
    readSwitch("Ruller", ruler);
    readSwitch("ToolBar", toolBar);
    readSwitch("StatusBar", statusBar);
    readSwitch("FormatBar", formatBar);
}

bool SwPreferences::save(classAppEnvirom &settings) const
{
    // &= goes on after a failed write, so every key is tried, and the result is false if any of
    // them failed.
    bool ok = settings.writeValue(QStringLiteral("BackColor"), XeNumber::toText(backColor));
    ok &= settings.writeValue(QStringLiteral("BackUpLevel"), XeNumber::toText(backupLevel));
    ok &= settings.writeValue(QStringLiteral("FontName"), fontName);
    ok &= settings.writeValue(QStringLiteral("FontSize"), XeNumber::toText(fontSize));
    ok &= settings.writeValue(QStringLiteral("FontBold"), switchText(fontBold));
    ok &= settings.writeValue(QStringLiteral("FontItalic"), switchText(fontItalic));
    ok &= settings.writeValue(QStringLiteral("Ruller"), switchText(ruler));
    ok &= settings.writeValue(QStringLiteral("ToolBar"), switchText(toolBar));
    ok &= settings.writeValue(QStringLiteral("StatusBar"), switchText(statusBar));
    ok &= settings.writeValue(QStringLiteral("FormatBar"), switchText(formatBar));
    return ok;
}

QFont SwPreferences::defaultFont() const
{
    QFont font(fontName);
    font.setPointSize(fontSize);
    font.setBold(fontBold);
    font.setItalic(fontItalic);
    return font;
}

void SwPreferences::setDefaultFont(const QFont &font)
{
    fontName = font.family();
    // pointSize is -1 for a font sized in pixels; then the earlier size stays.
    fontSize = font.pointSize() > 0 ? font.pointSize() : fontSize;
    fontBold = font.bold();
    fontItalic = font.italic();
}
