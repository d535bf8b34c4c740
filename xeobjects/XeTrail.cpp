#include "XeTrail.h"

#include "XeUtility.h"

QString XeTrail::Entry::Data() const
{
    return Document + XeUtility::Separator() + QString::number(Node) + XeUtility::Separator()
           + (Section ? QStringLiteral("1") : QStringLiteral("0"));
}

void XeTrail::Add(const QString &document, int node, bool section)
{
    mEntries.append({document, node, section});
}

QString XeTrail::Back()
{
    if (mEntries.size() < 2)
        return {};
    mEntries.removeLast();
    return mEntries.constLast().Data();
}

// The document path may itself hold a "|" (a Linux file name can): the node
// and the flag are the last two fields.
QString XeTrail::DocumentOf(const QString &data)
{
    return data.section(XeUtility::Separator(), 0, -3);
}

int XeTrail::NodeOf(const QString &data)
{
    return data.section(XeUtility::Separator(), -2, -2).toInt();
}

bool XeTrail::IsSection(const QString &data)
{
    const QString flag = data.section(XeUtility::Separator(), -1);
    return !data.isEmpty() && flag != QLatin1String("0");
}
