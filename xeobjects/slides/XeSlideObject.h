#pragma once
// One object of a slide. `ObjType` selects the kind (and the class): the
// background, images, shapes and lines, three kinds of text, frame
// animations and videos. Positions and sizes are twips.

#include "XeFxBorder.h"
#include "XeFxEffect.h"
#include "slides/XeDragDrop.h"
#include "slides/XeSoundSettings.h"

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

// One file a slide uses, as the slide information and the export list it.
struct XeSlideFile
{
    enum Icon { Picture = 1, Sound = 2, Video = 3 };

    QString FileName;     // as the slide names it (relative to its folder)
    QString Description;  // "Immagine3", "Sfondo", "Trascinamento"
    int Icon = Picture;

    bool operator==(const XeSlideFile &) const = default;
};

class XeSlideObject
{
public:
    enum Type {
        Background = 1,
        Image = 2,
        Shape = 3,
        Line = 4,
        Text = 5,
        RotatedText = 6,
        MovingText = 7,
        Animation = 8,
        Video = 9,
    };

    virtual ~XeSlideObject() = default;

    int ObjType() const { return mObjType; }
    // Unique within its slide; given by the slide when the object is added.
    int Index = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    XeFxBorder FxBorder;
    XeFxEffect FxEffect;
    XeSoundSettings FXSound;
    XeDragDrop DragDrop;

    QRect Rect() const { return QRect(Left, Top, Width, Height); }
    void SetRect(const QRect &r);

    // A new object of the kind with its defaults; nullptr for an unknown type.
    static std::unique_ptr<XeSlideObject> Create(int objType);
    virtual std::unique_ptr<XeSlideObject> Clone() const = 0;
    // Takes every setting of `other` (same kind) but keeps its own Index.
    // Returns false, changing nothing, for another kind.
    bool Initialize(const XeSlideObject &other);

    // "Sfondo", "Immagine", "Figura", "Linea", "Testo", "Testo Ruotato",
    // "TestoInMov", "Animazione", "Video"; "" for an unknown type.
    static QString KindName(int objType);
    QString KindName() const { return KindName(mObjType); }

    // Every file the object refers to, in the order the slide information lists them.
    virtual void AddUsedFiles(QList<XeSlideFile> &files) const;

    QJsonObject toJson(const QString &folder) const;
    // nullptr when the entry is not an object of a known kind.
    static std::unique_ptr<XeSlideObject> fromJson(const QJsonObject &object);

protected:
    explicit XeSlideObject(int objType) : mObjType(objType) {}
    XeSlideObject(const XeSlideObject &) = default;
    XeSlideObject &operator=(const XeSlideObject &) = default;

    virtual void writeProperties(QJsonObject &object, const QString &folder) const = 0;
    virtual void readProperties(const QJsonObject &object) = 0;
    // Copies the kind's own settings from an object known to be of this kind.
    virtual void copyFrom(const XeSlideObject &other) = 0;
    // Description of the object's files: kind word followed by its Index.
    virtual QString fileDescription() const;

private:
    int mObjType;
};

// Clone and copyFrom are the same for every kind.
template <class Derived>
class XeSlideObjectKind : public XeSlideObject
{
public:
    std::unique_ptr<XeSlideObject> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived &>(*this));
    }

protected:
    using XeSlideObject::XeSlideObject;
    void copyFrom(const XeSlideObject &other) override
    {
        const int keep = Index;
        static_cast<Derived &>(*this) = static_cast<const Derived &>(other);
        Index = keep;
    }
};
