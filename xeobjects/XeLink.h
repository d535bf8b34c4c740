#pragma once
// One link: an action code with its "|"-separated data, and the id of the
// object that owns it.

#include <QString>

class XeLink
{
public:
    XeLink() = default;
    XeLink(qint32 action, QString data, qint16 id = 0) : Action(action), Data(std::move(data)), Id(id) {}

    qint32 Action = 0;
    QString Data;
    qint16 Id = 0;

    // A copy of `other`; from nothing, an empty link (code 0, empty data).
    void CopyFrom(const XeLink *other)
    {
        if (other) {
            Action = other->Action;
            Data = other->Data;
            Id = other->Id;
        } else {
            Action = 0;
            Data.clear();
        }
    }

    bool operator==(const XeLink &) const = default;
};
