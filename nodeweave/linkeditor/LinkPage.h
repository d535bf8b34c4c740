#pragma once
// One page of the link editor, built from its entry in LinkPageTable: a
// labelled control per table control, named as the table names it.

#include "LinkPageTable.h"

#include <QWidget>

#include <functional>

class UiServices;

class LinkPage : public QWidget
{
    Q_OBJECT
public:
    LinkPage(const LinkPageSpec &spec, UiServices &ui, const LinkPageContext &context, QWidget *parent = nullptr);

    qint32 Code() const { return mSpec.code; }
    LinkPageValues Values() const;
    void SetValues(const LinkPageValues &values);

signals:
    void edited();
    // A field the author left holds a value its check refuses.
    void warned(const QString &text);

private:
    void chooseFile(int index);
    void followSoundSource();

    const LinkPageSpec &mSpec;
    UiServices &mUi;
    const LinkPageContext &mContext;
    QList<QWidget *> mControls;
    // A page's own rules (show-window, text note) follow loaded values.
    std::function<void()> mFollowValues;
    bool mWarning = false;
};
