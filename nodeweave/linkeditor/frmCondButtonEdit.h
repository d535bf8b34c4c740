#pragma once
// "Inserimento condizione": writes one condition of a conditional button.
// The variables and operators the evaluator knows are listed; a double
// click inserts one into the text.

#include <QDialog>

class QLineEdit;
class QListWidget;
class UiServices;

class frmCondButtonEdit : public QDialog
{
    Q_OBJECT
public:
    frmCondButtonEdit(UiServices &ui, QString messageTitle, const QStringList &variables, QWidget *parent = nullptr);

    QString Condition() const;
    void SetCondition(const QString &condition);
    // What OK does: true when the condition may be kept.
    bool Confirm();
    // Whether a typed character is accepted in a condition.
    static bool Accepts(QChar c);

private:
    void insert(const QString &text);

    UiServices &mUi;
    QString mMessageTitle;
    QLineEdit *mCondition = nullptr;
    QListWidget *mVariables = nullptr;
    QListWidget *mOperators = nullptr;
};
