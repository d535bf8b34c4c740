#pragma once
// Which links of an edited set may follow one another. A link that leaves
// the node or ends the program ends the set; after a node change a start-link
// set accepts nothing more; a window or an anchor jump never follows a node
// change.

#include "XeLink.h"

#include <QList>
#include <QString>

namespace LinkSetRules {

// How many links of `links`, from the first, may be kept in this order.
int AcceptedCount(const QList<XeLink> &links, bool isStartLink);
// The warning shown when a set is cut short, and the help topic that
// explains the rules.
QString IncompatibleMessage();
inline constexpr int kIncompatibleHelpTopic = 999;

} // namespace LinkSetRules
