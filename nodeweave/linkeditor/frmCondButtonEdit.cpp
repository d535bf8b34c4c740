/*
 * A dialog for writing one condition. Typed keys pass through a filter that drops characters
 * Accepts refuses. Double-clicking a variable reference or an operator inserts it at the cursor.
 * The OK button is handed Confirm as its check. Confirm refuses blank text or unequal counts of
 * round brackets, warning through UiServices under the caller's message title.
 */
#include "frmCondButtonEdit.h"

#include "OkCancelButtons.h"

#include "ui/UiServices.h"

#include "XeEvaluator.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Drops the characters a condition may not hold, with a beep.
class ConditionKeys : public QObject
{
public:
    using QObject::QObject;
    // The whole key press is swallowed as soon as any one character of its text fails Accepts.
    // Keys with empty text, such as arrows or Delete, skip the loop and go on to the default
    // handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            for (QChar c : text)
                if (!frmCondButtonEdit::Accepts(c)) {
                    QApplication::beep();
                    return true;
                }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmCondButtonEdit::frmCondButtonEdit(UiServices &ui, QString messageTitle, const QStringList &variables, QWidget *parent)
    : QDialog(parent), mUi(ui), mMessageTitle(std::move(messageTitle))
{
    setObjectName(QStringLiteral("frmCondButtonEdit"));
    setWindowTitle(QStringLiteral("Inserimento condizione"));
    mCondition = new QLineEdit(this);
    mCondition->setObjectName(QStringLiteral("txtCondition"));
    // The filter is parented to the line edit, so it is destroyed with it.
    mCondition->installEventFilter(new ConditionKeys(mCondition));
    mVariables = new QListWidget(this);
    mVariables->setObjectName(QStringLiteral("lstVariables"));
    for (const QString &name : variables)
        mVariables->addItem(XeEvaluator::Reference(name));
    mOperators = new QListWidget(this);
    mOperators->setObjectName(QStringLiteral("lstOperators"));
    QStringList operators = XeEvaluator::Operators();
    // Operators are listed in the reverse of the order XeEvaluator::Operators returns.
    std::reverse(operators.begin(), operators.end());
    mOperators->addItems(operators);
    for (QListWidget *list : {mVariables, mOperators})
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { insert(item->text()); });

    auto *note = new QLabel(QStringLiteral("Facendo doppio clic su una voce dellla lista delle variabili o degli "
                                           "operatori è possibile inserirla automaticamente."),
                            this);
    note->setWordWrap(true);
    QDialogButtonBox *buttons = OkCancelButtons(this, [this] { return Confirm(); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(mCondition, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Lista variabili:"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Lista operatori:"), this), 1, 1);
    grid->addWidget(mVariables, 2, 0);
    grid->addWidget(mOperators, 2, 1);
    grid->addWidget(note, 3, 0, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 2);
}

bool frmCondButtonEdit::Accepts(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII letters and digits pass, plus the listed characters: underscore, backspace,
    // comma, space, angle brackets, equals, round and square brackets. A letter such as 'è' is
    // refused. Backspace is listed because its key press carries the text "\b" and would otherwise
    // be swallowed by the filter.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
           || QStringView(u"_\b, <>=()[]").contains(c);
}

QString frmCondButtonEdit::Condition() const
{
    return mCondition->text();
}

void frmCondButtonEdit::SetCondition(const QString &condition)
{
    mCondition->setText(condition);
}

void frmCondButtonEdit::insert(const QString &text)
{
    // Replaces any selection and places the text at the cursor; focus returns to the line edit so
    // typing can go on after a double click in a list.
    mCondition->insert(text);
    mCondition->setFocus();
}

bool frmCondButtonEdit::Confirm()
{
    const QString condition = Condition();
    // Text made only of spaces counts as empty.
    if (condition.trimmed().isEmpty()) {
        mUi.showMessage(MessageIcon::Warning, mMessageTitle, QStringLiteral("E' necessario specificare una condizione."));
        return false;
    }
    // Only the two counts are compared. "(a)(b" has two openings and one closing and is refused.
    // Square brackets are not counted.
    if (condition.count(QLatin1Char('(')) != condition.count(QLatin1Char(')'))) {
        mUi.showMessage(MessageIcon::Warning, mMessageTitle,
                        QStringLiteral("Errore nell'inserimento delle parentesi all'interno della condizione"));
        return false;
    }
    return true;
}
