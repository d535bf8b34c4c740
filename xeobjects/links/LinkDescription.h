#pragma once
// The one-line Italian description of a link, as the link editor, the field
// and button dialogs, the questionnaire dialogs and the node-properties tool
// tips show it. Empty fields leave their empty piece in the text (two blanks
// where a value should stand): nothing is repaired.

#include "XeLink.h"

#include <QString>

namespace LinkDescription {

// The description of one link; "" for a code or variant without one.
QString Describe(const XeLink &link);

// The word an ActShowWindow description uses for a window kind field
// ("0" -> "Immagine" ... "6" -> "Browser"); "" for any other text.
QString WindowKindWord(const QString &kind);

// Caption of the fourth hide option of ActShowWindow: a node's start links
// are never clicked, so for them the window simply stays.
QString LinkClickHideCaption(bool isStartLink);

} // namespace LinkDescription
