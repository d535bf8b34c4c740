/*
 * Builds up a FileDialogRequest through the setters, and Show hands it to the UI services.
 */
#include "XeFileDialog.h"

void XeFileDialog::AddFilter(const QString &description, const QString &patterns)
{
    mRequest.filters.append({description, patterns});
}

void XeFileDialog::AddFilters(const QString &barSeparated)
{
    mRequest.filters.append(parseFileFilters(barSeparated));
}

void XeFileDialog::SetCopyOption(bool offered, bool checked)
{
    mCopyOffered = offered;
    mCopyChecked = checked;
}

bool XeFileDialog::Show()
{
    mFileName.clear();
    mCopyChosen = mCopyOffered && mCopyChecked;
    // copyChosen points at mCopyChosen only while chooseFile runs, and is reset to null right
    // after it.
    mRequest.copyChosen = mCopyOffered ? &mCopyChosen : nullptr;
    const auto chosen = mUi.chooseFile(mRequest);
    mRequest.copyChosen = nullptr;
    // No answer, or a name made only of blanks, counts as cancel and clears the copy choice.
    if (!chosen || chosen->trimmed().isEmpty()) {
        mCopyChosen = false;
        return false;
    }
    mFileName = chosen->trimmed();
    return true;
}
