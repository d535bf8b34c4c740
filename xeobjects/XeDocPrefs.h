#pragma once
// Document-wide settings: the page size, colours, the files used for
// pointers, clicks and the end screen, the soundtrack and the reader's
// language. Files are full paths in memory, relative in the document file.

#include <QString>
#include <QStringList>

class XeDocPrefs
{
public:
    qint32 Width = 640;             // page, pixels
    qint32 Height = 480;
    qint32 BackColor = 0xFFFFFF;

    QString ButtonPointer;          // pointer over active areas
    QString DocPointer;             // the reader's pointer
    QString ButtonSound;            // sound of a click on an active area
    QString FrameSound;             // image browser: frame change
    QString EndImage;               // picture shown when the document is left
    qint32 EndDuration = 0;         // seconds the end screen stays
    bool AskOnQuit = true;          // "Sei sicuro di voler uscire?"
    qint32 Language = -1;           // reader language code; -1 none set
    QStringList SoundTrack;         // pieces played in order in reader mode

    QString Title;
    QString Author;
    QString Comment;

    // The four files the preferences name, in the order the analyses list them.
    QStringList Files() const { return {ButtonPointer, DocPointer, ButtonSound, EndImage}; }

    bool operator==(const XeDocPrefs &) const = default;
};
