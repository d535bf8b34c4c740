/*
 * Reads the model list into entries in file order and turns an entry into its folder by walking up
 * its keys. Read either fills mEntries or, through fail, leaves it empty with an error number and
 * text; captionPath and folderOf use only what the last Read kept.
 */
#include "XeModelList.h"

#include "XeContainedPath.h"
#include "XeTextCodec.h"

#include <QFile>

bool XeModelList::fail(int number, const QString &text)
{
    mEntries.clear();
    mErrorNumber = number;
    mErrorText = text;
    return false;
}

bool XeModelList::Read(const QString &path)
{
    mEntries.clear();
    mErrorNumber = 0;
    mErrorText.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(kNotFound, QStringLiteral("File non trovato"));
    // At most the first megabyte of the file is read.
    const QStringList lines = XeTextCodec::splitLines(XeTextCodec::decode(file.read(1024 * 1024)));
    if (lines.value(0).trimmed() != kHeader)
        return fail(kMalformed, QStringLiteral("File di configurazione non corretto"));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // Missing fields read as empty: no kind makes the file malformed, no fourth field means
        // not on the CD; extra fields are ignored.
        const QStringList fields = line.split(QLatin1Char(';'));
        Entry entry;
        entry.key = fields.value(0).trimmed();
        entry.caption = fields.value(1).trimmed();
        const QString kind = fields.value(2).trimmed();
        entry.model = kind == QLatin1String("2");
        entry.onCd = fields.value(3).trimmed().compare(QLatin1String("CD"), Qt::CaseInsensitive) == 0;
        // One bad line discards every entry read before it.
        if (entry.key.isEmpty() || entry.caption.isEmpty() || (kind != QLatin1String("1") && !entry.model))
            return fail(kMalformed, QStringLiteral("File di configurazione non corretto"));
        mEntries.append(entry);
    }
    return true;
}

QStringList XeModelList::captionPath(int index) const
{
    QStringList captions;
    QString key = mEntries.value(index).key;
    // Each step chops the last character to reach the parent: "ABC" takes the captions of "A",
    // "AB" and "ABC"; among duplicate keys the first wins, and an index out of range gives an
    // empty key and so an empty list.
    while (!key.isEmpty()) {
        int found = -1;
        for (int i = 0; i < mEntries.size() && found < 0; ++i)
            if (mEntries.at(i).key == key)
                found = i;
        if (found < 0)
            return {};
        captions.prepend(mEntries.at(found).caption);
        key.chop(1);
    }
    return captions;
}

QString XeModelList::folderOf(int index, const QString &base) const
{
    const QStringList captions = captionPath(index);
    if (captions.isEmpty())
        return {};
    return XeContainedPath::resolve(base + QStringLiteral("/Modelli"), captions.join(QLatin1Char('/')));
}
