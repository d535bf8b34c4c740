#pragma once
// How the speech module cuts a text into phrases: "!" and "?" end a phrase
// and are read with it; , ; . : ( ) [ ] < > - and a carriage return end it
// and are dropped; the end of the text ends the last phrase. A phrase longer
// than Longest characters is read in pieces cut at a blank, so that no piece
// holds up the window while it is synthesized.

#include <QString>

namespace SpeakPhrases {

constexpr int Longest = 400;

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
