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
    mCopyChosen = false;
    const auto chosen = mUi.chooseFile(mRequest);
    if (!chosen || chosen->trimmed().isEmpty())
        return false;
    mFileName = chosen->trimmed();
    // The copy check box keeps the state it was offered with.
    mCopyChosen = mCopyOffered && mCopyChecked;
    return true;
}
