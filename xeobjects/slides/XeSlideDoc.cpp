/*
 * Keeps a slide's objects as a vector of owned objects whose first entry is always the background,
 * and reads and writes them as a JSON document. Clear and Read both leave a background at the
 * front, and Background, HitTest and AddObject rely on it. AddObject, MoveObject and RemoveObject
 * set mModified, while Read and Save clear it on success. Indexes are kept unique through
 * freeIndex, and failures leave a message in mError prefixed with the path.
 */
#include "XeSlideDoc.h"

#include "XeFileRead.h"
#include "XeLog.h"
#include "XeSaveFile.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "slides/XeSlideError.h"
#include "slides/XeSlideJson.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
const QString kBadFormat = QStringLiteral("Formato del file non valido.");
const QString kCannotWrite = QStringLiteral("Errore nel salvataggio del file.");
// A slide holds a few hundred objects; anything far beyond is not a slide.
constexpr int kMaxObjects = 10000;
} // namespace

XeSlideDoc::XeSlideDoc()
{
    // Creates the background at the front, which Background() needs before anything else runs.
    Clear();
}

XeSlideDoc::XeSlideDoc(const XeSlideDoc &other)
{
    *this = other;
}

XeSlideDoc &XeSlideDoc::operator=(const XeSlideDoc &other)
{
    if (this == &other)
        return *this;
    mObjects.clear();
    for (const auto &object : other.mObjects)
        mObjects.push_back(object->Clone());
    DragSettings = other.DragSettings;
    mFullPath = other.mFullPath;
    mModified = other.mModified;
    mSource = other.mSource;
    mError = other.mError;
    return *this;
}

XeSlideDoc::~XeSlideDoc() = default;

QString XeSlideDoc::FileName() const
{
    return mFullPath.isEmpty() ? QString() : XeUtility::GetFileName(mFullPath);
}

QString XeSlideDoc::Path() const
{
    return mFullPath.isEmpty() ? QString() : XeUtility::GetFolder(mFullPath);
}

void XeSlideDoc::SetFileName(const QString &fullPath)
{
    const QString native = XeUtility::NativeSeparators(fullPath.trimmed());
    mFullPath = native.isEmpty() ? QString() : QFileInfo(native).absoluteFilePath();
}

QString XeSlideDoc::ResolveFile(const QString &name) const
{
    if (name.trimmed().isEmpty())
        return {};
    return XeStoredPath::ResolveInside(Path().isEmpty() ? QDir::currentPath() : Path(), name.trimmed()).path;
}

QStringList XeSlideDoc::OutsideFiles() const
{
    QStringList paths;
    for (const XeSlideFile &file : UsedFiles())
        paths.append(ResolveFile(file.FileName));
    return XeStoredPath::OutsideOf(Path().isEmpty() ? QDir::currentPath() : Path(), paths);
}

XeSlideObject *XeSlideDoc::Object(int i)
{
    // Positions are 1-based: 0 and anything past Count() give nullptr.
    return i >= 1 && i <= Count() ? mObjects[size_t(i - 1)].get() : nullptr;
}

const XeSlideObject *XeSlideDoc::Object(int i) const
{
    return i >= 1 && i <= Count() ? mObjects[size_t(i - 1)].get() : nullptr;
}

XeBackgroundObject *XeSlideDoc::Background()
{
    // The caller may assume a front entry exists and is a background, because the constructor,
    // Clear, Read and AddObject keep it so.
    return static_cast<XeBackgroundObject *>(mObjects.front().get());
}

const XeBackgroundObject *XeSlideDoc::Background() const
{
    return static_cast<const XeBackgroundObject *>(mObjects.front().get());
}

int XeSlideDoc::PositionOf(int index) const
{
    for (int i = 0; i < Count(); ++i)
        if (mObjects[size_t(i)]->Index == index)
            return i + 1;
    return 0;
}

void XeSlideDoc::Clear()
{
    mObjects.clear();
    auto background = std::make_unique<XeBackgroundObject>();
    background->Index = 1;
    mObjects.push_back(std::move(background));
    DragSettings = XeDragSettings();
}

int XeSlideDoc::freeIndex() const
{
    // With indexes 1, 3 and 7 the result is 8; gaps are never reused.
    int highest = 0;
    for (const auto &object : mObjects)
        highest = std::max(highest, object->Index);
    return highest + 1;
}

int XeSlideDoc::AddObject(std::unique_ptr<XeSlideObject> object)
{
    if (!object)
        return 0;
    // A background replaces the front entry but keeps the old Index, so drag entries that name it
    // still match.
    if (object->ObjType() == XeSlideObject::Background) {
        const int keep = Background()->Index;
        mObjects.front() = std::move(object);
        mObjects.front()->Index = keep;
        mModified = true;
        return 1;
    }
    // An Index of zero or below, or one already in use, is replaced by a fresh one.
    if (object->Index <= 0 || PositionOf(object->Index) != 0)
        object->Index = freeIndex();
    mObjects.push_back(std::move(object));
    mModified = true;
    // The new object is last, so its position equals the new count.
    return Count();
}

bool XeSlideDoc::MoveObject(int from, int to)
{
    // Position 1 is refused on both sides, so the background never moves and nothing goes below
    // it.
    if (from < 2 || from > Count() || to < 2 || to > Count())
        return false;
    if (from == to)
        return true;
    auto object = std::move(mObjects[size_t(from - 1)]);
    mObjects.erase(mObjects.begin() + (from - 1));
    // After the erase, inserting at to−1 lands the object at position to. With five objects,
    // moving from 2 to 4 erases to four objects and inserts at index 3, which is position 4.
    mObjects.insert(mObjects.begin() + (to - 1), std::move(object));
    mModified = true;
    return true;
}

bool XeSlideDoc::RemoveObject(int i)
{
    if (i < 2 || i > Count())
        return false;
    mObjects.erase(mObjects.begin() + (i - 1));
    mModified = true;
    return true;
}

int XeSlideDoc::HitTest(int x, int y) const
{
    const QPoint point(x, y);
    // A point outside the background gives 0 even when an object sticks out of the slide there.
    if (!Background()->Rect().contains(point))
        return 0;
    // Scans from the top down, so where objects overlap, the one drawn last wins.
    for (int i = Count(); i >= 2; --i)
        if (mObjects[size_t(i - 1)]->Rect().contains(point))
            return i;
    return 1;
}

QList<XeSlideFile> XeSlideDoc::UsedFiles() const
{
    QList<XeSlideFile> files;
    for (const auto &object : mObjects)
        object->AddUsedFiles(files);
    // Objects come first, then each drag entry's right sound and wrong sound, then the drag game's
    // general sound.
    const QString drag = QStringLiteral("Trascinamento");
    for (const XeDragEntry &entry : DragSettings.Entries) {
        if (!entry.RightSndFile.trimmed().isEmpty())
            files.append({entry.RightSndFile, drag, XeSlideFile::Sound});
        if (!entry.WrongSndFile.trimmed().isEmpty())
            files.append({entry.WrongSndFile, drag, XeSlideFile::Sound});
    }
    if (!DragSettings.SndFile.trimmed().isEmpty())
        files.append({DragSettings.SndFile, drag, XeSlideFile::Sound});
    return files;
}

void XeSlideDoc::setError(const QString &text)
{
    mError = mFullPath + QStringLiteral("\n\n") + text;
}

bool XeSlideDoc::Load(const QString &fullPath)
{
    SetFileName(fullPath);
    return Load();
}

bool XeSlideDoc::Load()
{
    mError.clear();
    // The read is bounded by a size limit before any parsing starts.
    const XeFileRead::Result file = XeFileRead::read(mFullPath, XeFileRead::kSlideBytes);
    if (!file.ok()) {
        setError(XeFileRead::ProblemText(file));
        return false;
    }
    // Read has already set mError, so only the log entry is added here.
    if (!Read(file.bytes)) {
        XeLog::write(QStringLiteral("XeSlideDoc.Load: formato non valido (") + mFullPath + QLatin1Char(')'));
        return false;
    }
    return true;
}

bool XeSlideDoc::Read(const QByteArray &bytes)
{
    using namespace XeSlideJson;
    mError.clear();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = json.object();
    // Requires valid JSON, the format tag, a numeric version in 1..kFormatVersion, and an objects
    // array.
    if (parseError.error != QJsonParseError::NoError || !json.isObject()
        || root.value(QStringLiteral("format")).toString() != QLatin1String(kFormatTag)
        || !root.value(QStringLiteral("version")).isDouble()
        || root.value(QStringLiteral("version")).toInt() < 1
        || root.value(QStringLiteral("version")).toInt() > kFormatVersion
        || !root.value(QStringLiteral("objects")).isArray()) {
        setError(kBadFormat);
        return false;
    }
    const QJsonArray entries = root.value(QStringLiteral("objects")).toArray();
    // The count is checked before any object is built.
    if (entries.size() > kMaxObjects) {
        setError(kBadFormat);
        return false;
    }

    // Builds into locals, so mObjects stays untouched until the input has passed every check and a
    // rejected file keeps the previous slide.
    std::vector<std::unique_ptr<XeSlideObject>> objects;
    std::unique_ptr<XeSlideObject> background;
    for (int i = 0; i < entries.size(); ++i) {
        auto object = XeSlideObject::fromJson(entries.at(i).toObject());
        if (!object) {
            XeLog::write(QStringLiteral("XeSlideDoc.Load: oggetto %1 non valido (%2)").arg(i + 1).arg(mFullPath));
            continue;
        }
        // The first background wins; later backgrounds are dropped.
        if (object->ObjType() == XeSlideObject::Background) {
            if (!background)
                background = std::move(object);
            continue;
        }
        objects.push_back(std::move(object));
    }
    if (!background)
        background = XeSlideObject::Create(XeSlideObject::Background);
    // The background is the slide: it always starts at the origin.
    background->Left = 0;
    background->Top = 0;
    // A width or height of zero or below is replaced by the default background size.
    if (background->Width <= 0 || background->Height <= 0) {
        background->Width = XeBackgroundObject().Width;
        background->Height = XeBackgroundObject().Height;
    }

    mObjects.clear();
    mObjects.push_back(std::move(background));
    for (auto &object : objects) {
        // Indexes name objects in drag entries: keep them, but unique.
        if (object->Index <= 0 || PositionOf(object->Index) != 0)
            object->Index = freeIndex();
        mObjects.push_back(std::move(object));
    }
    // The background's Index is checked last, against the whole vector, and is replaced when it is
    // not positive or is shared.
    if (mObjects.front()->Index <= 0 || std::count_if(mObjects.begin(), mObjects.end(), [&](const auto &o) {
            return o->Index == mObjects.front()->Index;
        }) > 1)
        mObjects.front()->Index = freeIndex();
    // A missing dragSettings key yields an empty object for fromJson.
    DragSettings = XeDragSettings::fromJson(root.value(QStringLiteral("dragSettings")).toObject());
    mModified = false;
    return true;
}

QByteArray XeSlideDoc::ToBytes() const
{
    // The folder makes stored paths relative; an unsaved slide has no folder, so absolute paths
    // are written as they are.
    const QString folder = Path();
    QJsonArray objects;
    for (const auto &object : mObjects)
        objects.append(object->toJson(folder));
    const QJsonObject root{
        {QStringLiteral("format"), QLatin1String(kFormatTag)},
        {QStringLiteral("version"), kFormatVersion},
        {QStringLiteral("objects"), objects},
        {QStringLiteral("dragSettings"), DragSettings.toJson(folder)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool XeSlideDoc::Save()
{
    mError.clear();
    if (mFullPath.isEmpty()) {
        setError(kCannotWrite);
        return false;
    }
    QString why;
    if (!XeSaveFile::write(mFullPath, ToBytes(), &why)) {
        setError(kCannotWrite + QLatin1Char('\n') + QStringLiteral("Errore (") + why + QStringLiteral(")."));
        XeLog::write(QStringLiteral("XeSlideDoc.Save: ") + why + QStringLiteral(" (") + mFullPath + QLatin1Char(')'));
        return false;
    }
    // The slide counts as unmodified only after a successful write.
    mModified = false;
    return true;
}

XeSlideDoc XeSlideDoc::FromPicture(const QString &pictureFile, int widthTwips, int heightTwips, const XeFxEffect &effect)
{
    XeSlideDoc slide;
    XeBackgroundObject *background = slide.Background();
    background->FileName = pictureFile;
    background->AutoSize = XeBackgroundObject::Stretched;
    // A size of zero or below keeps the background's default width or height.
    if (widthTwips > 0)
        background->Width = widthTwips;
    if (heightTwips > 0)
        background->Height = heightTwips;
    background->FxEffect = effect;
    return slide;
}

bool XeSlideDoc::LoadBackground(const QString &file, int widthTwips, int heightTwips, const XeFxEffect &effect)
{
    if (XeUtility::GetExtension(file).compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0) {
        XeSlideDoc loaded;
        // Loads into a temporary, so a failed load leaves this slide as it was; the source is
        // copied in so the assignment below keeps it.
        loaded.mSource = mSource;
        if (!loaded.Load(file)) {
            mError = loaded.ErrorText();
            return false;
        }
        *this = loaded;
        return true;
    }
    // The slide from FromPicture has a default source, so the current one is saved and put back.
    const XeSlideSource source = mSource;
    *this = FromPicture(QFileInfo(XeUtility::NativeSeparators(file)).absoluteFilePath(), widthTwips, heightTwips, effect);
    mSource = source;
    mFullPath.clear();
    return true;
}
