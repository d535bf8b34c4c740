#pragma once
// The reader's language: 1 Italian, 2 English, 3 French, 4 German,
// 5 Spanish (0 means "not chosen yet" and reads as Italian).
//
// A multilingual text holds one part per language, each opened by its tag:
// "[ITA]Benvenuti[ENG]Welcome". A text without tags is the same in every
// language. A language file carries its tag in the name, "Prodotti[ITA].txt",
// and the variant of another language swaps the tag.

#include <QString>
#include <QStringList>

class XeLanguage
{
public:
    static constexpr int kCount = 5;

    int Country() const { return mCountry; }
    // Codes outside 0..5 are ignored; returns whether the language changed.
    bool SetCountry(int code);

    QString LocalizedText(const QString &text) const { return LocalizedText(text, mCountry); }
    static QString LocalizedText(const QString &text, int code);
    QString LocalizedFile(const QString &fileName) const { return LocalizedFile(fileName, mCountry); }
    static QString LocalizedFile(const QString &fileName, int code);

    // "ITA", "ENG", ...; "" outside 1..5.
    static QString Tag(int code);
    // "Italiano", "Inglese", ... as the language chooser lists them.
    static QString Name(int code);
    static QStringList Names();

private:
    int mCountry = 0;
};
