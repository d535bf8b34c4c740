/*
 * Gives the program context its title and version, and makes the high-resolution printer only on
 * first use.
 */
#include "SwContext.h"

#include <QPrinter>

SwContext::SwContext(UiServices &ui_) : XeProgramContext(ui_, QStringLiteral("Arvendo Scribewell"), QStringLiteral("3.0")) {}

// Defaulted here, where QPrinter is a complete type, because deleting the unique_ptr needs it.
SwContext::~SwContext() = default;

QPrinter &SwContext::printer()
{
    if (!mPrinter)
        mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *mPrinter;
}
