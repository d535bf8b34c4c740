#pragma once
// "Models.ini": the tree of ready-made document models. The first line is
// "[ModelStyle]"; each further line is "key;caption;kind;where" where the
// key's length is the level (its parent's key is the key without its last
// character), kind 1 is a folder and 2 a model, and "CD" in the last field
// puts the model on the suite's CD-ROM instead of the installation folder.
// A model's folder is <base>/Modelli/<captions from the root down>; it
// holds "Documento001.dmt", "XePreview.jpg" and "XePreview.txt".

#include <QList>
#include <QString>

class XeModelList
{
public:
    static inline const QString kHeader = QStringLiteral("[ModelStyle]");
    static inline const QString kDocumentName = QStringLiteral("Documento001.dmt");
    static inline const QString kPreviewPicture = QStringLiteral("XePreview.jpg");
    static inline const QString kPreviewText = QStringLiteral("XePreview.txt");
    // Error numbers shown with the reading error.
    static constexpr int kNotFound = 53;
    static constexpr int kMalformed = 1001;

    struct Entry
    {
        QString key;
        QString caption;
        bool model = false;   // kind 2; otherwise a folder
        bool onCd = false;
        int level() const { return int(key.size()); }
        QString parentKey() const { return key.left(key.size() - 1); }
    };

    // False when the file is missing or malformed: errorNumber() and
    // errorText() say why ("File di configurazione non corretto").
    bool Read(const QString &path);
    const QList<Entry> &entries() const { return mEntries; }
    int errorNumber() const { return mErrorNumber; }
    QString errorText() const { return mErrorText; }

    // The captions from the root down to entry `index`, or {} when a parent
    // is missing.
    QStringList captionPath(int index) const;
    // The folder of entry `index` under `base`; "" when a caption would lead
    // outside "<base>/Modelli".
    QString folderOf(int index, const QString &base) const;

private:
    bool fail(int number, const QString &text);

    QList<Entry> mEntries;
    int mErrorNumber = 0;
    QString mErrorText;
};
