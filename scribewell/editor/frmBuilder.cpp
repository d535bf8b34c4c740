/*
 * Puts the editor in a row whose left margin leaves a 405-twip strip, and colours both the strip
 * and the text from one stored colour.
 */
#include "frmBuilder.h"

#include "SwTextEdit.h"
#include "XeColor.h"
#include "XeTwips.h"

#include <QHBoxLayout>

frmBuilder::frmBuilder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBuilder"));
    // Without this, the Window colour set in setBackColor would not fill the strip.
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kEditorLeftTwips / XeTwips::PerPixel, 0, 0, 0);
    row->setSpacing(0);
    mEditor = new SwTextEdit(this);
    row->addWidget(mEditor);
}

void frmBuilder::setBackColor(qint32 stored)
{
    const QColor colour = XeColor::fromStored(stored);
    QPalette own = palette();
    // Window fills the strip beside the editor; Base fills the editor's text area.
    own.setColor(QPalette::Window, colour);
    setPalette(own);
    QPalette text = mEditor->palette();
    text.setColor(QPalette::Base, colour);
    // While a command runs the editor is disabled, and its text stays as
    // readable as before.
    text.setColor(QPalette::Disabled, QPalette::Base, colour);
    text.setColor(QPalette::Disabled, QPalette::Text, text.color(QPalette::Active, QPalette::Text));
    mEditor->setPalette(text);
}
