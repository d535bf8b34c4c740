/*
 * Adds font and colour buttons and a sample label to the text-note page, and keeps the sample in
 * step with the font and colour fields. The constructor finds the fields by object name. Only when
 * all of them exist and the page uses a form layout does it append the buttons and sample as rows
 * and tie Apply to the page's edited signal. Choosing a font or colour writes the fields,
 * refreshes the sample, then emits edited as typing would.
 */
#include "TextNoteRules.h"

#include "LinkPage.h"
#include "XeColor.h"
#include "ui/UiServices.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TextNoteRules::TextNoteRules(LinkPage &page, UiServices &ui) : QObject(&page), mPage(page), mUi(ui)
{
    mFontName = page.findChild<QLineEdit *>(QStringLiteral("txtFontName"));
    mFontSize = page.findChild<QLineEdit *>(QStringLiteral("txtFontSize"));
    mBold = page.findChild<QCheckBox *>(QStringLiteral("chkBold"));
    mItalic = page.findChild<QCheckBox *>(QStringLiteral("chkItalic"));
    mStrike = page.findChild<QCheckBox *>(QStringLiteral("chkStrike"));
    mUnderline = page.findChild<QCheckBox *>(QStringLiteral("chkUnderline"));
    mTextColor = page.findChild<QLineEdit *>(QStringLiteral("txtTextColor"));
    mBackColor = page.findChild<QLineEdit *>(QStringLiteral("txtBackColor"));
    auto *form = qobject_cast<QFormLayout *>(page.layout());
    // When anything is missing, mSample stays null, and Apply then does nothing.
    if (!form || !mFontName || !mFontSize || !mBold || !mItalic || !mStrike || !mUnderline || !mTextColor || !mBackColor)
        return;
    auto *font = new QPushButton(QStringLiteral("Scegli..."), &page);
    font->setObjectName(QStringLiteral("cmdFont"));
    connect(font, &QPushButton::clicked, this, &TextNoteRules::chooseFont);
    auto *textColour = new QPushButton(QStringLiteral("Colore testo..."), &page);
    textColour->setObjectName(QStringLiteral("cmdTextColor"));
    connect(textColour, &QPushButton::clicked, this, [this] { chooseColour(mTextColor); });
    auto *backColour = new QPushButton(QStringLiteral("Colore sfondo..."), &page);
    backColour->setObjectName(QStringLiteral("cmdBackColor"));
    connect(backColour, &QPushButton::clicked, this, [this] { chooseColour(mBackColor); });
    mSample = new QLabel(QStringLiteral("Esempio"), &page);
    mSample->setObjectName(QStringLiteral("lblSample"));
    mSample->setAutoFillBackground(true);
    mSample->setMinimumHeight(40);
    form->addRow(font);
    form->addRow(textColour);
    form->addRow(backColour);
    form->addRow(mSample);
    connect(&page, &LinkPage::edited, this, &TextNoteRules::Apply);
    Apply();
}

void TextNoteRules::Apply()
{
    if (!mSample)
        return;
    QFont font(mFontName->text());
    // A size that is empty, non-numeric or below 1 becomes 1 point; e.g. "abc" gives toInt 0, so
    // 1.
    font.setPointSize(qMax(1, mFontSize->text().toInt()));
    font.setBold(mBold->isChecked());
    font.setItalic(mItalic->isChecked());
    font.setStrikeOut(mStrike->isChecked());
    font.setUnderline(mUnderline->isChecked());
    mSample->setFont(font);
    QPalette palette = mSample->palette();
    // Colour fields hold a stored integer that XeColor::fromStored turns into a QColor;
    // non-numeric text reads as 0.
    palette.setColor(QPalette::WindowText, XeColor::fromStored(mTextColor->text().toLongLong()));
    palette.setColor(QPalette::Window, XeColor::fromStored(mBackColor->text().toLongLong()));
    mSample->setPalette(palette);
}

void TextNoteRules::chooseFont()
{
    // The dialog starts from the sample's current font; no value means cancelled, and the fields
    // stay as they were.
    const std::optional<QFont> chosen = mUi.chooseFont(mSample->font());
    if (!chosen)
        return;
    mFontName->setText(chosen->family());
    // pointSize() is -1 for a font sized in pixels, hence the floor of 1.
    mFontSize->setText(QString::number(qMax(1, chosen->pointSize())));
    mBold->setChecked(chosen->bold());
    mItalic->setChecked(chosen->italic());
    mStrike->setChecked(chosen->strikeOut());
    mUnderline->setChecked(chosen->underline());
    Apply();
    // Apply ran already and runs again through edited; emitting reports a change that no typing
    // produced.
    emit mPage.edited();
}

void TextNoteRules::chooseColour(QLineEdit *field)
{
    // The dialog starts from the field's stored colour, and the choice goes back in the same
    // stored form.
    const std::optional<QColor> chosen = mUi.chooseColor(XeColor::fromStored(field->text().toLongLong()));
    if (!chosen)
        return;
    field->setText(QString::number(XeColor::toStored(*chosen)));
    Apply();
    emit mPage.edited();
}
