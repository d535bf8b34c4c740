#pragma once
// A slide (".ply"): its objects in drawing order, object 1 always the
// background whose size is the slide's size, and the slide's drag-and-drop
// game. Files the slide uses are named relative to its folder.

#include "XeLanguage.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeDragSettings.h"
#include "slides/XeSlideObject.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Where a shown slide comes from: a reader running from a compact or remote
// document hands its source location and mode, and the display's language.
struct XeSlideSource
{
    QString Location;
    int Mode = 0;
    XeLanguage Language;
};

class XeSlideDoc
{
public:
    static constexpr const char *kFormatTag = "arvendo-slide";
    static constexpr int kFormatVersion = 1;

    XeSlideDoc();
    XeSlideDoc(const XeSlideDoc &other);
    XeSlideDoc &operator=(const XeSlideDoc &other);
    ~XeSlideDoc();

    // --- identity
    QString FileName() const;                 // name only
    QString Path() const;                     // folder, no trailing "/"
    QString FullPath() const { return mFullPath; }
    void SetFileName(const QString &fullPath);
    // A name the slide uses, made absolute against its folder.
    QString ResolveFile(const QString &name) const;
    // The files it uses outside its folder (XeStoredPath): shown, never
    // written to, deleted or copied without the author seeing them.
    QStringList OutsideFiles() const;

    bool GetModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }

    XeSlideSource &Source() { return mSource; }
    const XeSlideSource &Source() const { return mSource; }

    // --- objects (1-based, drawing order)
    int Count() const { return int(mObjects.size()); }
    XeSlideObject *Object(int i);
    const XeSlideObject *Object(int i) const;
    XeBackgroundObject *Background();
    const XeBackgroundObject *Background() const;
    // Position (1-based) of the object with this Index; 0 when none.
    int PositionOf(int index) const;

    // Leaves a default background alone, the drag settings reset.
    void Clear();
    // Appends on top of the others and returns its position; a background
    // replaces the settings of object 1 instead (position 1). The object
    // gets a fresh Index unless its own is free.
    int AddObject(std::unique_ptr<XeSlideObject> object);
    // Moves object `from` to position `to`; the background never moves and
    // nothing goes below it. False (nothing changed) for a refused move.
    bool MoveObject(int from, int to);
    // False for the background or an invalid position.
    bool RemoveObject(int i);
    // The topmost object whose rectangle holds the point (twips); 1 for the
    // background, 0 outside the slide.
    int HitTest(int x, int y) const;

    XeDragSettings DragSettings;

    // Every file the slide uses, in the order the slide information lists them.
    QList<XeSlideFile> UsedFiles() const;

    // --- file
    // Reads FullPath(); false with ErrorText() set when the file is missing,
    // unreadable or not a slide. Objects the reader cannot use are skipped.
    bool Load();
    bool Load(const QString &fullPath);
    // Writes FullPath() atomically; false with ErrorText() on failure.
    bool Save();
    // The slide as the file holds it; Read is Load without the file.
    QByteArray ToBytes() const;
    bool Read(const QByteArray &bytes);
    // "<path>\n\n<text>" for the last failed Load or Save.
    QString ErrorText() const { return mError; }

    // A picture shown as a background: a slide of one background object that
    // stretches the picture over the given size, with the given effect.
    static XeSlideDoc FromPicture(const QString &pictureFile, int widthTwips, int heightTwips,
                                  const XeFxEffect &effect = {});
    // What a node's background window shows: a ".ply" file loaded, any
    // other file as a picture slide of the given size. False with
    // ErrorText() set when the slide cannot be loaded.
    bool LoadBackground(const QString &file, int widthTwips, int heightTwips, const XeFxEffect &effect = {});

private:
    void setError(const QString &text);
    int freeIndex() const;

    std::vector<std::unique_ptr<XeSlideObject>> mObjects;
    QString mFullPath;
    bool mModified = false;
    XeSlideSource mSource;
    QString mError;
};
