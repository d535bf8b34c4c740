#pragma once
// A button of a background or image window: where it sits, how it looks,
// the files it uses and the links it runs. A plain value: the slide and image
// viewers draw it from these members.
//
// Positions and sizes are twips; file members hold full paths in memory and
// are stored relative to the document folder.

#include "XeFxEffect.h"
#include "XeLinkSet.h"

#include <QList>
#include <QString>
#include <QStringList>

class XeButton
{
public:
    qint16 Id = 0;           // unique in its window; links and favourites name it
    qint32 Left = 0;
    qint32 top = 0;
    qint32 Width = 1000;
    qint32 Height = 500;

    // Look
    QString Caption;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    qint32 FontColor = 0;
    qint32 BackColor = 0xC0C0C0;
    qint32 Shape = 0;        // 0 rectangle, 1 rounded, 2 ellipse, 3 picture only
    bool Transparent = false;
    bool Remanent = false;   // stays drawn pressed once clicked, in reader mode

    // The five files of a button
    QString UpImage;
    QString DownImage;
    QString MousemoveImage;  // roll-over picture; empty: the up picture serves
    QString Pointer;         // mouse pointer over the button
    QString SndFile;         // click sound

    // Animated face
    bool AnimEnabled = false;
    QStringList AnimFrames;
    qint32 AnimInterval = 100;   // milliseconds per frame

    XeFxEffect FxEffect;

    // Preview field: on a background, the image field numbered ImageFieldId
    // (0: none) shows ImageFieldFile and the button's caption while the
    // author has the button selected.
    qint16 ImageFieldId = 0;
    QString ImageFieldFile;

    // Choice and variable buttons (object codes 50, 51, 60, 61)
    bool CheckButton = false;
    QString Variable;
    bool Value = false;      // pressed

    QString Tag;

    // A plain button runs Links. A conditional button keeps its conditions
    // ("|"-separated, in priority order) and one set per condition in
    // CondLinks; places without a link hold code-1000 links.
    XeLinkSet Links;
    QString Conditions;
    QList<XeLinkSet> CondLinks;

    bool HasConditions() const { return !Conditions.isEmpty(); }
    QStringList ConditionList() const;
    // Links of condition k (from 1) without the code-1000 placeholders.
    XeLinkSet ConditionLinks(int k) const;
    // Every file the button uses: pictures (the preview field's too) and
    // sound first, then the frames,
    // then the files its links name (LinkData::Files), resolved against
    // `linkFolder` when given.
    QStringList Files(const QString &linkFolder = {}) const;
    // The style of `source` (everything but position, id, caption, choice
    // settings, preview field, links and conditions), as the style dialog
    // hands it to other selected buttons.
    void InitializeStyle(const XeButton &source);
    // Copies each of its pictures (the preview field's too), its pointer, its
    // click sound and every frame into `folder` (never over a different file of the same name,
    // XeFileImport) and refers to the copies. A file that is not there
    // keeps its name. False at the first copy that fails, with the file
    // in `error`.
    bool BringFilesInto(const QString &folder, QString *error = nullptr);

    bool operator==(const XeButton &) const = default;
};
