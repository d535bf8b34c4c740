#include "LinkData.h"

#include "links/LinkAction.h"

#include "XeNumber.h"
#include "XeUtility.h"

LinkData::LinkData(const QString &data)
{
    if (!data.isEmpty())
        mFields = data.split(XeUtility::Separator());
}

QString LinkData::textAt(int index) const
{
    if (index == LinkField::Whole)
        return data();
    return index >= 1 && index <= mFields.size() ? mFields.at(index - 1) : QString();
}

int LinkData::numberAt(int index, int otherwise) const
{
    const std::optional<qint64> value = XeNumber::parseInteger(textAt(index));
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return otherwise;
    return int(*value);
}

QStringList LinkData::listFrom(int first) const
{
    if (first < 1)
        return mFields;
    return first <= mFields.size() ? mFields.mid(first - 1) : QStringList();
}

void LinkData::setAt(int index, const QString &value)
{
    if (index == LinkField::Whole) {
        mFields.clear();
        if (!value.isEmpty())
            mFields.append(value);
        return;
    }
    if (index < 1)
        return;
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
    for (const QString &value : values) {
        const QString refused = CheckFieldText(value);
        if (!refused.isEmpty()) {
            if (error)
                *error = refused;
            return false;
        }
    }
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

QStringList LinkData::Files(const XeLink &link, const QString &folder)
{
    const LinkData data(link);
    QStringList names;
    switch (link.Action) {
    case ActPlayPath:
        names << data.text(LinkField::PlayPath::File);
        break;
    case ActShowWindow:
        names << data.text(LinkField::ShowWindow::File) << data.text(LinkField::ShowWindow::SoundFile);
        break;
    case ActTextNote:
        names << data.text(LinkField::TextNote::File);
        break;
    case ActShellFile: {
        const auto mode = data.choice(LinkField::ShellFile::Mode, LinkShellMode::Folder);
        if (mode == LinkShellMode::Program || mode == LinkShellMode::AssociatedFile)
            names << data.text(LinkField::ShellFile::File);
        break;
    }
    case ActPrint:
        names << data.text(LinkField::Print::File);
        break;
    case ActPlaySound:
        if (data.choice(LinkField::PlaySound::Source, LinkSoundSource::CdTrack) == LinkSoundSource::File)
            names << data.text(LinkField::PlaySound::File);
        break;
    case ActSpeak:
        if (data.choice(LinkField::Speak::Source, LinkSpeakSource::TextField) == LinkSpeakSource::File)
            names << data.text(LinkField::Speak::File);
        break;
    default:
        break;
    }
    names.removeAll(QString());
    if (!folder.isEmpty())
        for (QString &name : names)
            name = XeUtility::ResolvePath(name, folder);
    return names;
}

QStringList LinkData::Files(const XeLinkSet &links, const QString &folder)
{
    QStringList names;
    for (const XeLink &link : links)
        names += Files(link, folder);
    return names;
}
