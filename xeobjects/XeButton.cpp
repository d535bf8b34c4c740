/*
 * Helpers of the button value: its conditions as a list, the links of one condition, the files it
 * names, taking another button's style and copying its files into a folder. Conditions and
 * CondLinks pair up by position, condition k using set k-1.
 */
#include "XeButton.h"

#include "XeFileImport.h"
#include "XeUtility.h"
#include "links/LinkData.h"

QStringList XeButton::ConditionList() const
{
    // Splitting an empty string would give one empty condition instead of none.
    if (Conditions.isEmpty())
        return {};
    return Conditions.split(XeUtility::Separator());
}

XeLinkSet XeButton::ConditionLinks(int k) const
{
    XeLinkSet set;
    if (k < 1 || k > CondLinks.size())
        return set;
    for (const XeLink &link : CondLinks.at(k - 1)) {
        // Code-1000 links only hold a place, so a condition without links gives an empty set.
        if (link.Action != 1000)
            set.Add(link);
    }
    return set;
}

QStringList XeButton::Files(const QString &linkFolder) const
{
    // Empty members stay in the list as empty strings.
    QStringList files{UpImage, DownImage, MousemoveImage, Pointer, SndFile, ImageFieldFile};
    if (AnimEnabled)
        files += AnimFrames;
    if (!FxEffect.SndFile.isEmpty())
        files += FxEffect.SndFile;
    files += LinkData::Files(Links, linkFolder);
    for (const XeLinkSet &set : CondLinks)
        files += LinkData::Files(set, linkFolder);
    return files;
}

void XeButton::InitializeStyle(const XeButton &source)
{
    // Takes every member from source and then restores the ones listed below, so any member added
    // to XeButton is copied as style unless it is restored here too.
    const XeButton keep = *this;
    *this = source;
    Id = keep.Id;
    Left = keep.Left;
    top = keep.top;
    Width = keep.Width;
    Height = keep.Height;
    Caption = keep.Caption;
    CheckButton = keep.CheckButton;
    Variable = keep.Variable;
    Value = keep.Value;
    Tag = keep.Tag;
    ImageFieldId = keep.ImageFieldId;
    ImageFieldFile = keep.ImageFieldFile;
    Links = keep.Links;
    Conditions = keep.Conditions;
    CondLinks = keep.CondLinks;
}

bool XeButton::BringFilesInto(const QString &folder, QString *error)
{
    const auto bring = [&folder, error](QString &file) {
        // A blank or missing file is not an error: its name stays unchanged.
        if (file.trimmed().isEmpty() || !XeUtility::FileExists(file))
            return true;
        // From the file's own folder: the copy lands in `folder` itself.
        XeFileImport import(XeUtility::GetFolder(file), folder);
        const QString copy = import.Bring(file);
        if (!import.Failures().isEmpty()) {
            if (error)
                *error = import.Failures().join(QLatin1Char('\n'));
            return false;
        }
        // Members already brought keep their new names even when a later copy fails.
        file = copy;
        return true;
    };
    for (QString *file : {&UpImage, &DownImage, &MousemoveImage, &Pointer, &SndFile, &ImageFieldFile}) {
        if (!bring(*file))
            return false;
    }
    for (QString &frame : AnimFrames) {
        if (!bring(frame))
            return false;
    }
    return true;
}
