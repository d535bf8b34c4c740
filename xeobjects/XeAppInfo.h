#pragma once
// Who the running program is: company, title and release, as shown in
// captions and start screens.

#include <QString>

class XeAppInfo
{
public:
    QString Company;
    QString Title;
    QString ReleaseNum;

    // "Arvendo Nodeweave 6.0"
    QString TitleWithRelease() const { return Title + QLatin1Char(' ') + ReleaseNum; }
};
