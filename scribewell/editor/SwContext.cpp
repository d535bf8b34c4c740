#include "SwContext.h"

SwContext::SwContext(UiServices &ui_) : XeProgramContext(ui_, QStringLiteral("Arvendo Scribewell"), QStringLiteral("3.0")) {}
