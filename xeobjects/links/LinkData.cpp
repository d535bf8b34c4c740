/*
 * Splits a link's data string into fields on XeUtility::Separator(), lets callers read and write
 * them by number counting from 1, and joins them back with data(). Writes refuse any text that
 * holds the separator, so a later read sees the same number of fields. The file-field lookup picks
 * which field numbers hold file names, by action and sometimes by an earlier mode field, and Files
 * and MapFiles read or rewrite only those fields.
 */
#include "LinkData.h"

#include "links/LinkAction.h"

#include "XeNumber.h"
#include "XeUtility.h"

// An empty string gives no fields, so count() is 0; otherwise each separator starts a new field,
// so "a||b" gives three fields with an empty middle one.
LinkData::LinkData(const QString &data)
{
    if (!data.isEmpty())
        mFields = data.split(XeUtility::Separator());
}

QString LinkData::textAt(int index) const
{
    if (index == LinkField::Whole)
        return data();
    // With fields "a" and "b", index 2 gives "b", while index 3 or any negative index gives "".
    return index >= 1 && index <= mFields.size() ? mFields.at(index - 1) : QString();
}

int LinkData::numberAt(int index, int otherwise) const
{
    const std::optional<qint64> value = XeNumber::parseInteger(textAt(index));
    // Text that is not an integer, or an integer outside the int range such as "3000000000", gives
    // `otherwise` rather than a wrapped value.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return otherwise;
    return int(*value);
}

QStringList LinkData::listFrom(int first) const
{
    // Whole (0) and negative starts both return every field; a start past the end gives an empty
    // list, so fields a, b, c read from 2 give b, c.
    if (first < 1)
        return mFields;
    return first <= mFields.size() ? mFields.mid(first - 1) : QStringList();
}

void LinkData::setAt(int index, const QString &value)
{
    // Whole makes the layout a single value: all fields go, and an empty value leaves none, so
    // data() returns exactly `value`.
    if (index == LinkField::Whole) {
        mFields.clear();
        if (!value.isEmpty())
            mFields.append(value);
        return;
    }
    if (index < 1)
        return;
    // Pads with empty fields, so fields "a" set at 3 to "x" become "a", "", "x", written as
    // "a||x".
    while (mFields.size() < index)
        mFields.append(QString());
    mFields[index - 1] = value;
}

bool LinkData::setTextAt(int index, const QString &value, QString *error)
{
    const QString refused = CheckFieldText(value);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    setAt(index, value);
    return true;
}

bool LinkData::setListFrom(int first, const QStringList &values, QString *error)
{
    // Every value is checked before anything changes, so a refusal alters no field.
    for (const QString &value : values) {
        const QString refused = CheckFieldText(value);
        if (!refused.isEmpty()) {
            if (error)
                *error = refused;
            return false;
        }
    }
    // A start below 1 replaces from field 1; fields before the start are kept, padded when too
    // few, and all from the start on are dropped: a, b, c, d from 2 with x give a, x, and a from 3
    // with x gives a, "", x.
    const int start = qMax(first, 1);
    while (mFields.size() < start - 1)
        mFields.append(QString());
    mFields = mFields.mid(0, start - 1) + values;
    return true;
}

QString LinkData::BoolToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool LinkData::TextToBool(const QString &text)
{
    // Trimmed and case-folded, so " TRUE " reads as true; besides the BoolToText form it accepts
    // "vero", "-1" and "1", and anything else, "" included, is false.
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("vero") || t == QLatin1String("-1")
        || t == QLatin1String("1");
}

QString LinkData::SeparatorRefusedMessage()
{
    return QStringLiteral("Il carattere \"|\" non è ammesso in questo campo.");
}

QString LinkData::CheckFieldText(const QString &value)
{
    return value.contains(XeUtility::Separator()) ? SeparatorRefusedMessage() : QString();
}

// The fields of a link that name a file, by action.
QList<int> LinkData::fileFields(const XeLink &link) const
{
    // Where a mode field decides, an empty or unreadable mode takes the given default, Folder,
    // CdTrack or TextField, and none of these names a file.
    switch (link.Action) {
    case ActPlayPath:
        return {int(LinkField::PlayPath::File)};
    case ActShowWindow:
        return {int(LinkField::ShowWindow::File), int(LinkField::ShowWindow::SoundFile)};
    case ActTextNote:
        return {int(LinkField::TextNote::File)};
    case ActShellFile: {
        const auto mode = choice(LinkField::ShellFile::Mode, LinkShellMode::Folder);
        if (mode == LinkShellMode::Program || mode == LinkShellMode::AssociatedFile)
            return {int(LinkField::ShellFile::File)};
        return {};
    }
    case ActPrint:
        return {int(LinkField::Print::File)};
    case ActPlaySound:
        if (choice(LinkField::PlaySound::Source, LinkSoundSource::CdTrack) == LinkSoundSource::File)
            return {int(LinkField::PlaySound::File)};
        return {};
    case ActSpeak:
        if (choice(LinkField::Speak::Source, LinkSpeakSource::TextField) == LinkSpeakSource::File)
            return {int(LinkField::Speak::File)};
        return {};
    default:
        return {};
    }
}

QStringList LinkData::Files(const XeLink &link, const QString &folder)
{
    const LinkData data(link);
    QStringList names;
    for (int field : data.fileFields(link))
        names << data.textAt(field);
    // Drops empty fields, so a ShowWindow link without a sound file yields only its file;
    // otherwise the order follows the field list.
    names.removeAll(QString());
    if (!folder.isEmpty())
        for (QString &name : names)
            name = XeUtility::ResolvePath(name, folder);
    return names;
}

bool LinkData::MapFiles(XeLink &link, const std::function<QString(const QString &)> &map)
{
    LinkData data(link);
    bool changed = false;
    for (int field : data.fileFields(link)) {
        const QString name = data.textAt(field);
        if (name.isEmpty())
            continue;
        const QString mapped = map(name);
        // A name with a "|" would shift every later field: it stays as it was.
        if (mapped != name && !mapped.contains(XeUtility::Separator())) {
            data.setAt(field, mapped);
            changed = true;
        }
    }
    // The link is rewritten only when a name changed, so an unchanged link keeps its data string
    // as it was.
    if (changed)
        data.writeTo(link);
    return changed;
}

QStringList LinkData::Files(const XeLinkSet &links, const QString &folder)
{
    QStringList names;
    // Names are joined link by link with no merging, so a file that several links use appears once
    // for each.
    for (const XeLink &link : links)
        names += Files(link, folder);
    return names;
}
