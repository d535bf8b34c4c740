#pragma once
// A scripted run of the real nodeweave program in its own environment, and
// arvendo-send against its own channel.

#include "ProgramRun.h"

struct NodeweaveRun : ProgramRun
{
    explicit NodeweaveRun(const QString &script, const QStringList &extra = {},
                          const QString &platform = QStringLiteral("offscreen"))
        : ProgramRun(QStringLiteral("nodeweave"), script, extra, platform)
    {
    }
    QString send(const QString &command)
    {
        return ProgramRun::send(QStringLiteral("Arvendo Nodeweave|ArvendoDoc"), command);
    }
};
