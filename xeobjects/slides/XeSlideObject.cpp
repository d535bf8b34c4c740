/*
 * Builds, copies, names and serialises slide objects. Create maps a type number to its concrete
 * class. toJson writes the shared geometry and four settings groups, then lets the kind add its
 * own members through writeProperties. fromJson reverses this: it creates the kind from "objType",
 * clamps the shared members, reads each settings group through XeSlideJsonReader, and then calls
 * readProperties. A file with bad values therefore still yields an object of sane size and
 * position.
 */
#include "XeSlideObject.h"

#include "slides/XeAnimationObject.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeSlideJson.h"
#include "slides/XeSlideJsonReader.h"
#include "slides/XeSlideJsonWriter.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

using namespace XeSlideJson;

void XeSlideObject::SetRect(const QRect &r)
{
    Left = r.left();
    Top = r.top();
    Width = r.width();
    Height = r.height();
}

std::unique_ptr<XeSlideObject> XeSlideObject::Create(int objType)
{
    // Shape and Line share one class, told apart by the flag. The three text kinds share one class
    // that keeps the exact type it was given.
    switch (objType) {
    case Background:
        return std::make_unique<XeBackgroundObject>();
    case Image:
        return std::make_unique<XeImageObject>();
    case Shape:
        return std::make_unique<XeShapeObject>(false);
    case Line:
        return std::make_unique<XeShapeObject>(true);
    case Text:
    case RotatedText:
    case MovingText:
        return std::make_unique<XeTextObject>(objType);
    case Animation:
        return std::make_unique<XeAnimationObject>();
    case Video:
        return std::make_unique<XeVideoObject>();
    default:
        return nullptr;
    }
}

bool XeSlideObject::Initialize(const XeSlideObject &other)
{
    // A kind mismatch is rejected before anything is touched, so a failed Initialize leaves this
    // object as it was.
    if (other.ObjType() != ObjType())
        return false;
    // Skipping self-copy matters because copyFrom saves and restores Index around a full
    // assignment.
    if (&other != this)
        copyFrom(other);
    return true;
}

QString XeSlideObject::KindName(int objType)
{
    switch (objType) {
    case Background: return QStringLiteral("Sfondo");
    case Image: return QStringLiteral("Immagine");
    case Shape: return QStringLiteral("Figura");
    case Line: return QStringLiteral("Linea");
    case Text: return QStringLiteral("Testo");
    case RotatedText: return QStringLiteral("Testo Ruotato");
    case MovingText: return QStringLiteral("TestoInMov");
    case Animation: return QStringLiteral("Animazione");
    case Video: return QStringLiteral("Video");
    default: return {};
    }
}

QString XeSlideObject::fileDescription() const
{
    // For example, an image with Index 3 is described as "Immagine3".
    return KindName() + QString::number(Index);
}

void XeSlideObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // The sound file is listed only when the settings report a sound. Kinds that override this can
    // add their own files.
    if (FXSound.HasSound())
        files.append({FXSound.SndFile, fileDescription(), XeSlideFile::Sound});
}

QJsonObject XeSlideObject::toJson(const QString &folder) const
{
    // Every settings group is written through its Visit function, so all of its members are
    // present in the file.
    QJsonObject o{
        {QStringLiteral("objType"), mObjType},
        {QStringLiteral("index"), Index},
        {QStringLiteral("left"), Left},
        {QStringLiteral("top"), Top},
        {QStringLiteral("width"), Width},
        {QStringLiteral("height"), Height},
        {QStringLiteral("border"), XeSlideJsonWriter::Write(FxBorder, folder)},
        {QStringLiteral("effect"), XeSlideJsonWriter::Write(FxEffect, folder)},
        {QStringLiteral("sound"), XeSlideJsonWriter::Write(FXSound, folder)},
        {QStringLiteral("drag"), XeSlideJsonWriter::Write(DragDrop, folder)},
    };
    // Kind-specific members go into the same object, after the shared ones.
    writeProperties(o, folder);
    return o;
}

std::unique_ptr<XeSlideObject> XeSlideObject::fromJson(const QJsonObject &o)
{
    // The type must be a JSON number. A string such as "2" or a missing member rejects the whole
    // entry.
    const QJsonValue type = o.value(QStringLiteral("objType"));
    if (!type.isDouble())
        return nullptr;
    // Unknown type numbers return null from Create, so an entry of an unknown kind is dropped
    // instead of guessed.
    auto object = Create(type.toInt());
    if (!object)
        return nullptr;
    // Each field is clamped, not rejected. A left of 250000 reads as kMaxTwips, and a negative
    // width reads as 0.
    object->Index = integer(o, QStringLiteral("index"), 0, 0, 1000000);
    object->Left = integer(o, QStringLiteral("left"), 0, -kMaxTwips, kMaxTwips);
    object->Top = integer(o, QStringLiteral("top"), 0, -kMaxTwips, kMaxTwips);
    object->Width = integer(o, QStringLiteral("width"), 0, 0, kMaxTwips);
    object->Height = integer(o, QStringLiteral("height"), 0, 0, kMaxTwips);
    // Read starts from a default-constructed settings object, so members absent from the child
    // keep their defaults.
    object->FxBorder = XeSlideJsonReader::Read<XeFxBorder>(child(o, QStringLiteral("border")));
    object->FxEffect = XeSlideJsonReader::Read<XeFxEffect>(child(o, QStringLiteral("effect")));
    object->FXSound = XeSlideJsonReader::Read<XeSoundSettings>(child(o, QStringLiteral("sound")));
    object->DragDrop = XeSlideJsonReader::Read<XeDragDrop>(child(o, QStringLiteral("drag")));
    // Kind-specific members are read last, after the shared state is in place.
    object->readProperties(o);
    return object;
}
