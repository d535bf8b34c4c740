#pragma once
// A file a slide uses that could not be shown, and the two texts that say
// why: the slide file, its pictures, sounds and videos are all reported
// with them.

#include <QString>

struct XeSlideError
{
    static QString NotFound() { return QStringLiteral("File non trovato."); }
    static QString CannotLoad() { return QStringLiteral("Errore nel caricamento del file."); }

    QString FileName;   // absolute
    QString Text;       // NotFound() or CannotLoad()

    // As the programs show a message about a file.
    QString Message() const { return FileName + QStringLiteral("\n\n") + Text; }
    bool operator==(const XeSlideError &) const = default;
};
