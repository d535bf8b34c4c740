/*
 * Lets the user reduce a picture's size and colours, compare the result with the original and save
 * it. The caller sets the file and the optimal size, and exec() then loads them into mReduction,
 * fills the controls and makes a first preview; the dialog is not shown when loading fails. Each
 * size or colour edit goes to an mReduction setter, which may refuse it with a message, and the
 * boxes are then rewritten from mReduction under the mLinking guard. Previews are made on demand
 * or one second after the last edit, and each save reloads the file so the dialog shows what was
 * written.
 */
#include "frmReduceImage.h"

#include "XeFileDialog.h"
#include "XeUtility.h"
#include "XeZoomView.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window title is the file name followed by this caption.
const QString kCaption = QStringLiteral("Ottimizzazione immagine");
// A position in this list is both the button id and the option number mReduction uses; Load
// indexes buttons up to XeImageReduction::kOptionCount, so the list needs at least that many
// entries.
const QStringList kColourOptions = {QStringLiteral("Bianco e nero (1 bit)"), QStringLiteral("16 colori (4 bit)"),
                                    QStringLiteral("256 colori (8 bit)"), QStringLiteral("256 toni di grigio (8 bit)"),
                                    QStringLiteral("16 milioni di colori (24 bit)")};
// What can be written here, in the order the dialog has always offered it.
const QString kSaveAsFilters = QStringLiteral("OS/2 Windows Bitmap (*.bmp)|*.bmp|JFIF compliant JPEG (*.jpg)|*.jpg|"
                                              "Port. Network Graphics (*.png)|*.png|"
                                              "Vers. 5.0 Uncompressed (*.tif)|*.tif|");

QSpinBox *numberBox(const QString &name, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // Values above the maximum, whether typed or set in code, are clamped by QSpinBox.
    box->setRange(0, maximum);
    box->setKeyboardTracking(false);   // a typed number counts once it is complete
    return box;
}

} // namespace

frmReduceImage::frmReduceImage(UiServices &ui, QWidget *parent)
    : QDialog(parent), mUi(ui)
{
    setObjectName(QStringLiteral("frmReduceImage"));
    setWindowTitle(QStringLiteral("Ottimizza immagine"));
    // The preview waits for one second of quiet after the last edit, and each new edit restarts
    // the wait.
    mPreviewTimer.setSingleShot(true);
    mPreviewTimer.setInterval(1000);
    connect(&mPreviewTimer, &QTimer::timeout, this, &frmReduceImage::MakePreview);
    buildControls();
}

void frmReduceImage::buildControls()
{
    // Builds one column: the caption, the zoom view, and the size, colour and kilobyte labels,
    // with object names made from the prefix.
    auto pictureColumn = [this](const QString &caption, XeZoomView *&view, QLabel *&size, QLabel *&colours,
                                QLabel *&kb, const QString &prefix) {
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(caption));
        view = new XeZoomView;
        view->setObjectName(prefix + QStringLiteral("View"));
        view->setMinimumSize(260, 220);
        column->addWidget(view, 1);
        for (QLabel **label : {&size, &colours, &kb}) {
            *label = new QLabel;
            column->addWidget(*label);
        }
        size->setObjectName(prefix + QStringLiteral("Size"));
        colours->setObjectName(prefix + QStringLiteral("Colors"));
        kb->setObjectName(prefix + QStringLiteral("Kb"));
        return column;
    };
    auto *pictures = new QHBoxLayout;
    pictures->addLayout(pictureColumn(QStringLiteral("Originale:"), mSourceView, mSourceSize, mSourceColours,
                                      mSourceKb, QStringLiteral("lblOrig")));
    pictures->addLayout(pictureColumn(QStringLiteral("Risultato:"), mResultView, mResultSize, mResultColours,
                                      mResultKb, QStringLiteral("lblRes")));
    mSourceView->setObjectName(QStringLiteral("imgSource"));
    mResultView->setObjectName(QStringLiteral("imgResult"));
    // The link goes one way: panning or zooming the source moves the result, but changes made on
    // the result view are not passed back.
    connect(mSourceView, &XeZoomView::ViewChanged, this,
            [this](double zoom, const QPointF &origin) { followView(mSourceView, mResultView, zoom, origin); });

    mSizeFrame = new QGroupBox(QStringLiteral("Dimensioni"));
    mSizeFrame->setObjectName(QStringLiteral("fraSize"));
    auto *sizes = new QGridLayout(mSizeFrame);
    mPixelWidth = numberBox(QStringLiteral("txtPixWidth"), 99999);
    mPixelHeight = numberBox(QStringLiteral("txtPixHeight"), 99999);
    mPercentWidth = numberBox(QStringLiteral("txtPercWidth"), 999);
    mPercentHeight = numberBox(QStringLiteral("txtPercHeight"), 999);
    sizes->addWidget(new QLabel(QStringLiteral("Larghezza:")), 0, 0);
    sizes->addWidget(mPixelWidth, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("pixel")), 0, 2);
    sizes->addWidget(mPercentWidth, 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("%")), 0, 4);
    sizes->addWidget(new QLabel(QStringLiteral("Altezza:")), 1, 0);
    sizes->addWidget(mPixelHeight, 1, 1);
    sizes->addWidget(new QLabel(QStringLiteral("pixel")), 1, 2);
    sizes->addWidget(mPercentHeight, 1, 3);
    sizes->addWidget(new QLabel(QStringLiteral("%")), 1, 4);
    // valueChanged also fires when showFields sets the boxes; mLinking stops those writes from
    // going back into mReduction.
    connect(mPixelWidth, &QSpinBox::valueChanged, this, [this] { pixelEdited(true); });
    connect(mPixelHeight, &QSpinBox::valueChanged, this, [this] { pixelEdited(false); });
    connect(mPercentWidth, &QSpinBox::valueChanged, this, [this] { percentEdited(true); });
    connect(mPercentHeight, &QSpinBox::valueChanged, this, [this] { percentEdited(false); });

    auto *colourFrame = new QGroupBox(QStringLiteral("Numero di colori"));
    colourFrame->setObjectName(QStringLiteral("fraColors"));
    auto *colourLayout = new QVBoxLayout(colourFrame);
    // Ids are the list positions, so colourChosen receives the option number.
    mColours = new QButtonGroup(this);
    for (int i = 0; i < kColourOptions.size(); ++i) {
        auto *option = new QRadioButton(kColourOptions.at(i));
        option->setObjectName(QStringLiteral("optColors%1").arg(i));
        mColours->addButton(option, i);
        colourLayout->addWidget(option);
    }
    // idClicked comes only from clicks, so Load checking a button does not call colourChosen.
    connect(mColours, &QButtonGroup::idClicked, this, &frmReduceImage::colourChosen);

    mTool = new QToolButton;
    mTool->setObjectName(QStringLiteral("cmdTool"));
    mTool->setCheckable(true);
    mTool->setText(QStringLiteral("Mano"));
    mTool->setToolTip(QStringLiteral("Mano / Lente"));
    // Checked means the lens; only the source view gets the tool.
    connect(mTool, &QToolButton::toggled, this, [this](bool lens) {
        mTool->setText(lens ? QStringLiteral("Lente") : QStringLiteral("Mano"));
        mSourceView->SetTool(lens ? XeZoomView::Tool::Lens : XeZoomView::Tool::Hand);
    });

    auto *preview = new QPushButton(QStringLiteral("&Anteprima"));
    preview->setObjectName(QStringLiteral("cmdPreview"));
    preview->setDefault(true);
    mSave = new QPushButton(QStringLiteral("&Salva"));
    mSave->setObjectName(QStringLiteral("cmdSave"));
    auto *saveAs = new QPushButton(QStringLiteral("Salva &come"));
    saveAs->setObjectName(QStringLiteral("cmdSaveAs"));
    auto *close = new QPushButton(QStringLiteral("&Chiudi"));
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(preview, &QPushButton::clicked, this, &frmReduceImage::MakePreview);
    connect(mSave, &QPushButton::clicked, this, &frmReduceImage::Save);
    connect(saveAs, &QPushButton::clicked, this, &frmReduceImage::SaveAs);
    // Closing returns 1, the same code exec() gives when loading fails.
    connect(close, &QPushButton::clicked, this, [this] { done(1); });

    auto *buttons = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{preview, mSave, saveAs, close, mTool})
        buttons->addWidget(w);
    buttons->addStretch();

    auto *settings = new QHBoxLayout;
    settings->addWidget(mSizeFrame);
    settings->addWidget(colourFrame);
    settings->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pictures, 1);
    layout->addLayout(settings);
}

void frmReduceImage::SetFileName(const QString &file)
{
    // A path that is not an existing file clears the name, so a later exec() fails in Load and
    // shows its message.
    if (!QFileInfo(file).isFile()) {
        XeUtility::Log(QStringLiteral("frmReduceImage.FileName: file inesistente (%1)").arg(file));
        mFileName.clear();
        return;
    }
    mFileName = file;
}

void frmReduceImage::SetOptimalWidth(int width)
{
    // A negative value is logged and the previous one kept; zero is accepted.
    if (width < 0) {
        XeUtility::Log(QStringLiteral("frmReduceImage.OptimalWidth: valore non corretto (%1)").arg(width));
        return;
    }
    mOptimalWidth = width;
}

void frmReduceImage::SetOptimalHeight(int height)
{
    if (height < 0) {
        XeUtility::Log(QStringLiteral("frmReduceImage.OptimalHeight: valore non corretto (%1)").arg(height));
        return;
    }
    mOptimalHeight = height;
}

QString frmReduceImage::title() const
{
    return XeUtility::GetFileName(mFileName) + QStringLiteral(" - ") + kCaption;
}

int frmReduceImage::exec()
{
    // Load has already reported its error, so the dialog is never shown.
    if (!Load())
        return 1;
    return QDialog::exec();
}

bool frmReduceImage::Load()
{
    QString error;
    // An empty name skips mReduction.Load, so the error text in the message stays empty.
    if (mFileName.isEmpty() || !mReduction.Load(mFileName, QSize(mOptimalWidth, mOptimalHeight), &error)) {
        mUi.showMessage(MessageIcon::Error, QStringLiteral("Ottimizza immagine"),
                        mFileName + QStringLiteral("\n\nErrore nel caricamento del file.\nErrore (") + error
                            + QStringLiteral(")."));
        return false;
    }
    setWindowTitle(title());
    // The original is read again from the file for display, apart from what mReduction loaded, and
    // shown at zoom 1 from the top-left corner.
    mSourceView->SetImage(QImage(mFileName));
    mSourceView->SetView(1.0, QPointF());
    mSourceSize->setText(XeImageReduction::SizeText(mReduction.SourceSize()));
    mSourceColours->setText(XeImageReduction::ColoursText(mReduction.SourceColours()));
    mSourceKb->setText(XeImageReduction::KbText(mReduction.SourceBytes()));
    // Options that mReduction does not allow for this picture are disabled.
    for (int i = 0; i < XeImageReduction::kOptionCount; ++i)
        mColours->button(i)->setEnabled(mReduction.OptionEnabled(i));
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared. A negative Option() then leaves no button checked.
    mColours->setExclusive(false);
    for (QAbstractButton *b : mColours->buttons())
        b->setChecked(false);
    mColours->setExclusive(true);
    if (mReduction.Option() >= 0)
        mColours->button(mReduction.Option())->setChecked(true);
    mSave->setEnabled(mReduction.SaveEnabled());
    // Returns to the hand tool; when the lens was on, the toggled handler switches the source view
    // too.
    mTool->setChecked(false);
    showFields();
    // Called directly because during exec() the dialog is not yet visible, and schedulePreview
    // would not start the timer.
    MakePreview();
    return true;
}

void frmReduceImage::showFields()
{
    // Stops the valueChanged handlers from treating these writes as user edits.
    mLinking = true;
    mPixelWidth->setValue(mReduction.PixelWidth());
    mPixelHeight->setValue(mReduction.PixelHeight());
    // Width and height share one percentage, so editing either percent box sets both: 50 typed for
    // the width also shows 50 for the height.
    mPercentWidth->setValue(mReduction.Percent());
    mPercentHeight->setValue(mReduction.Percent());
    mSizeFrame->setTitle(mReduction.SizeCaption());
    mLinking = false;
}

void frmReduceImage::refuse(const QString &message)
{
    mUi.showMessage(MessageIcon::Warning, QStringLiteral("Ottimizza immagine"), message);
    // Puts the boxes back to what mReduction holds, which drops the refused number.
    showFields();
}

void frmReduceImage::pixelEdited(bool width)
{
    if (mLinking)
        return;
    // Each setter returns an empty string when it accepts the value and the message to show when
    // it does not.
    const QString refused = width ? mReduction.SetPixelWidth(mPixelWidth->value())
                                  : mReduction.SetPixelHeight(mPixelHeight->value());
    if (!refused.isEmpty())
        return refuse(refused);
    // Rewrites every box, so the other boxes show whatever mReduction now holds after the accepted
    // value.
    showFields();
    schedulePreview();
}

void frmReduceImage::percentEdited(bool width)
{
    if (mLinking)
        return;
    const QString refused = mReduction.SetPercent(width ? mPercentWidth->value() : mPercentHeight->value());
    if (!refused.isEmpty())
        return refuse(refused);
    showFields();
    schedulePreview();
}

void frmReduceImage::colourChosen(int option)
{
    const QString warning = mReduction.ChooseOption(option);
    // The warning does not undo the choice: the Save button and the preview still follow the new
    // option.
    if (!warning.isEmpty())
        mUi.showMessage(MessageIcon::Warning, QStringLiteral("Ottimizza immagine"), warning);
    mSave->setEnabled(mReduction.SaveEnabled());
    schedulePreview();
}

void frmReduceImage::schedulePreview()
{
    // While the dialog is hidden nothing is scheduled, because Load makes its preview directly.
    if (isVisible())
        mPreviewTimer.start();
}

void frmReduceImage::MakePreview()
{
    // Guards against this method being entered again while MakeResult runs.
    if (mPreviewing)
        return;
    mPreviewing = true;
    // A pending timed preview is dropped, since this run already uses the current settings.
    mPreviewTimer.stop();
    // The dialog is disabled and the cursor shows waiting until the result is back.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage result = mReduction.MakeResult();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    mPreviewing = false;
    // An empty result keeps the previous preview and its labels.
    if (result.isNull()) {
        mUi.showMessage(MessageIcon::Error, QStringLiteral("Ottimizza immagine"),
                        QStringLiteral("Errore nella creazione dell'anteprima.\nErrore (immagine vuota)."));
        return;
    }
    mResultView->SetImage(result);
    // The new result may have a different width, so its zoom is worked out again from the source
    // view.
    followView(mSourceView, mResultView, mSourceView->Zoom(), mSourceView->Origin());
    mResultSize->setText(XeImageReduction::SizeText(result.size()));
    mResultColours->setText(mReduction.ResultColoursText(result));
    const qint64 bytes = mReduction.ExpectedBytes(result);
    mResultKb->setText(bytes < 0 ? QStringLiteral(" ??? Kb") : XeImageReduction::KbText(bytes));
}

// The result shows at the source's apparent size.
void frmReduceImage::followView(XeZoomView *from, XeZoomView *to, double zoom, const QPointF &origin)
{
    // There is nothing to fit without both pictures, and the zero check keeps the ratio from
    // dividing by zero.
    if (from->Image().isNull() || to->Image().isNull() || to->Image().width() == 0)
        return;
    // For example, a 1000 pixel source at zoom 1 and a 500 pixel result give a ratio of 2, so the
    // result is drawn at zoom 2 and fills the same screen width. The origin is passed as is
    // because both views measure it at their shown scale.
    const double ratio = double(from->Image().width()) / to->Image().width();
    to->SetView(zoom * ratio, origin);
}

void frmReduceImage::Save()
{
    // A timed preview must not run while the save questions are open.
    mPreviewTimer.stop();
    QFile file(mFileName);
    // The owner's write bit is the file's read-only mark, whoever runs us.
    if (!(file.permissions() & QFileDevice::WriteOwner)) {
        const Answer answer = mUi.ask(MessageIcon::Question, QStringLiteral("Ottimizza immagine"),
                                      mFileName + QStringLiteral("\n\nIl file è impostato in Sola Lettura. Vuoi "
                                                                 "sovrascrivere ugualmente il file?"),
                                      MessageButtons::YesNo, Answer::No);
        // Any answer but Yes, with No as the default, leaves the file unwritten.
        if (answer != Answer::Yes)
            return;
        // The write bit is set before saving so that the overwrite can go through.
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    }
    QString error;
    // mModified records that a file was written.
    if (mReduction.Save(&error))
        mModified = true;
    else
        mUi.showMessage(MessageIcon::Error, QStringLiteral("Ottimizza immagine"),
                        mFileName + QStringLiteral("\n\nErrore nel salvataggio dell'immagine.\nErrore (") + error
                            + QStringLiteral(")."));
    // Reloads whether or not the save succeeded, so the dialog shows the file as it now is on
    // disk.
    Load();
}

void frmReduceImage::SaveAs()
{
    mPreviewTimer.stop();
    XeFileDialog dialog(mUi);
    dialog.SetTitle(QStringLiteral("Scegli il nuovo nome per l'immagine"));
    dialog.SetSaveMode(true);
    dialog.AddFilters(kSaveAsFilters);
    const QFileInfo info(mFileName);
    dialog.SetInitDir(info.absolutePath());
    // The proposed name is "Copia di" plus the base name, in the original's folder.
    dialog.SetDefaultName(QStringLiteral("Copia di ") + info.completeBaseName());
    if (!dialog.Show())
        return;
    const QString target = dialog.FileName();
    QString error;
    // The window keeps its picture until the new one is really written.
    if (!mReduction.SaveAs(target, &error)) {
        mUi.showMessage(MessageIcon::Error, QStringLiteral("Ottimizza immagine"),
                        target + QStringLiteral("\n\nErrore nel salvataggio dell'immagine.\nErrore (") + error
                            + QStringLiteral(")."));
        return;
    }
    // Only after a successful write does the dialog switch to the new file and reload it.
    mFileName = target;
    mModified = true;
    Load();
}
