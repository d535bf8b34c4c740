#pragma once
// How the speech module cuts a text into phrases: "!" and "?" end a phrase
// and are read with it; , ; . : ( ) [ ] < > - and a carriage return end it
// and are dropped; the end of the text ends the last phrase.

#include <QString>

namespace SpeakPhrases {

struct Phrase
{
    QString Text;      // what is read
    int Consumed = 0;  // characters the phrase and its dropped mark take
};

// The text as it is read: line breaks become blanks.
QString Prepare(const QString &text);
// The first phrase of text.
Phrase Next(const QString &text);

} // namespace SpeakPhrases
