#pragma once
// "Ottimizza immagine": makes a picture file smaller - fewer pixels, fewer
// colours - with the source and the result side by side, the expected file
// size, and saving over the file or under another name and format. The
// arithmetic and the pictures are XeImageReduction's; this form shows them.

#include "XeImageReduction.h"

#include <QDialog>
#include <QTimer>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class UiServices;
class XeZoomView;

class frmReduceImage : public QDialog
{
    Q_OBJECT
public:
    explicit frmReduceImage(UiServices &ui, QWidget *parent = nullptr);

    // A missing file is logged and leaves the name empty.
    void SetFileName(const QString &file);
    QString FileName() const { return mFileName; }
    // The size the caller would like, in pixels; 0 = none, negative refused.
    void SetOptimalWidth(int width);
    void SetOptimalHeight(int height);
    // A picture was written.
    bool Modified() const { return mModified; }

    // Loads the picture and shows the dialog; always ends with 1 ("&Chiudi").
    int exec() override;

    // Reads the picture and fills every field; false (and said) when it cannot.
    bool Load();
    // Steps the dialog takes on its buttons, also for scripted runs and tests.
    void MakePreview();
    void Save();
    void SaveAs();

private:
    void buildControls();
    void showFields();
    void pixelEdited(bool width);
    void percentEdited(bool width);
    void colourChosen(int option);
    void refuse(const QString &message);
    void schedulePreview();
    void followView(XeZoomView *from, XeZoomView *to, double zoom, const QPointF &origin);
    QString title() const;

    UiServices &mUi;
    XeImageReduction mReduction;
    QString mFileName;
    int mOptimalWidth = 0;
    int mOptimalHeight = 0;
    bool mModified = false;
    bool mLinking = false;      // the four fields update each other
    bool mPreviewing = false;
    QTimer mPreviewTimer;

    XeZoomView *mSourceView = nullptr;
    XeZoomView *mResultView = nullptr;
    QLabel *mSourceSize = nullptr;
    QLabel *mSourceColours = nullptr;
    QLabel *mSourceKb = nullptr;
    QLabel *mResultSize = nullptr;
    QLabel *mResultColours = nullptr;
    QLabel *mResultKb = nullptr;
    QGroupBox *mSizeFrame = nullptr;
    QSpinBox *mPixelWidth = nullptr;
    QSpinBox *mPixelHeight = nullptr;
    QSpinBox *mPercentWidth = nullptr;
    QSpinBox *mPercentHeight = nullptr;
    QButtonGroup *mColours = nullptr;
    QToolButton *mTool = nullptr;
    QPushButton *mSave = nullptr;
};
