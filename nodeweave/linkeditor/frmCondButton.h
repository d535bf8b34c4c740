#pragma once
// "Tasto condizione": the conditions of a conditional button in priority
// order, each with the link set it runs. Edits a copy (CondButtonLinks);
// the caller reads Conditions() and Links() after OK.

#include "links/CondButtonLinks.h"

#include <QDialog>

#include <functional>
#include <optional>

class ILinker;
class QLabel;
class QListWidget;
class QPushButton;
class UiServices;

class frmCondButton : public QDialog
{
    Q_OBJECT
public:
    // Asks for a condition text starting from the one given; no value when cancelled.
    using ConditionEditor = std::function<std::optional<QString>(const QString &condition)>;

    frmCondButton(UiServices &ui, ILinker &linker, QString messageTitle, const QStringList &variables,
                  QWidget *parent = nullptr);

    void SetButton(const CondButtonLinks &button);
    const CondButtonLinks &Button() const { return mButton; }
    // Tests and scripted runs answer in place of frmCondButtonEdit.
    void SetConditionEditor(ConditionEditor editor) { mEditor = std::move(editor); }

    // The dialog's commands, on the selected condition (from 1; 0 none).
    int Selected() const;
    void Select(int k);
    void Add();
    void Change();
    void Remove();
    void ChooseLinks();
    void MoveUp();
    void MoveDown();
    bool Confirm();

private:
    void refill(int select);
    void selectionChanged();
    bool needSelection();

    UiServices &mUi;
    ILinker &mLinker;
    QString mMessageTitle;
    CondButtonLinks mButton;
    ConditionEditor mEditor;
    QListWidget *mList = nullptr;
    QLabel *mLink = nullptr;
    QPushButton *mUp = nullptr;
    QPushButton *mDown = nullptr;
};
