/*
 * Runs links from the editor as a reader would. Each chosen set goes into the context's shared
 * linker together with the click point, and then ExecuteLink runs. A conditional button first asks
 * for a condition number, and an answer of 0 runs nothing.
 */
#include "NwLinkTester.h"

#include "NwContext.h"
#include "XeWindow.h"
#include "ui/UiServices.h"

NwLinkTester::NwLinkTester(NwContext &context) : mCtx(context) {}

void NwLinkTester::TestButton(const XeButton &button, const QPoint &page)
{
    if (!button.HasConditions()) {
        run(button.Links, page);
        return;
    }
    if (const int chosen = askCondition(button.ConditionList()))
        run(button.ConditionLinks(chosen), page);
}

void NwLinkTester::TestLinkId(const XeWindow &window, int linkId, bool hotWord, const QPoint &page)
{
    if (linkId <= 0)
        return;
    const XeLinkSet links = window.FindLnkById(qint16(linkId));
    // A frame with no links returns quietly, through run's empty check.
    if (links.isEmpty() && hotWord) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), QStringLiteral("Il collegamento non è stato definito in questo nodo."));
        return;
    }
    run(links, page);
}

int NwLinkTester::askCondition(const QStringList &conditions)
{
    QString prompt = QStringLiteral("Indica il numero relativo alla condizione da eseguire scegliendola dalla lista sottostante:");
    // Numbered from 1, to match the answer that is read back.
    for (qsizetype i = 0; i < conditions.size(); ++i)
        prompt += QStringLiteral("\n%1 - %2").arg(i + 1).arg(conditions.at(i));
    const std::optional<QString> answer = mCtx.ui.inputText(QStringLiteral("Tasto condizione"), prompt, QString());
    bool ok = false;
    const int n = answer ? answer->trimmed().toInt(&ok) : 0;
    // With two conditions, "2" gives 2, while "3", text or a cancelled box each give 0.
    return ok && n >= 1 && n <= conditions.size() ? n : 0;
}

void NwLinkTester::run(const XeLinkSet &links, const QPoint &page)
{
    if (links.isEmpty())
        return;
    classLinker &linker = mCtx.linker;
    linker.SetLinks(links);
    // Clamped to fit qint16: an x of -5 becomes 0, and 40000 becomes 32767.
    linker.SetMouseX(qint16(qBound(0, page.x(), 32767)));
    linker.SetMouseY(qint16(qBound(0, page.y(), 32767)));
    linker.ExecuteLink();
}
