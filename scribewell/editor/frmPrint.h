#pragma once
// "Stampa": all pages or a range, the four margins in centimetres, a
// reduced preview of any page with a full-size zoom, and the printing
// itself. Pages are laid out and drawn by XeTextPages, for the preview and
// for the printer alike. The choices stay in SwPrintSettings for the next
// use; a range the text cannot print is mended in its field and said.

#include "SwPrintSettings.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextDocument;
class UiServices;
class XeTextPages;

class frmPrint : public QDialog
{
    Q_OBJECT
public:
    frmPrint(UiServices &ui, const QString &title, QPrinter &printer, const QTextDocument &text,
             SwPrintSettings &settings, QWidget *parent = nullptr);
    ~frmPrint() override;

    // The chosen printer's page in twips.
    static SwPageMetrics metricsOf(const QPrinter &printer);

    // The page label ("Pag.: 2  di: 3") and the page the preview shows.
    QString pageLabel() const;
    int previewPage() const { return mPreviewPage; }
    // The previewed page at screen size (96 dots an inch) and reduced, as drawn.
    const QImage &fullPage() const { return mFullPage; }
    QImage reducedPage() const;

    // "Anteprima", "&Stampa", "Precedente", "Successiva" as the buttons do.
    void preview();
    bool print();
    void showPage(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *field(const char *name, const QString &text);
    // Reads the fields into the settings; false (said, the field focused) when one is wrong.
    bool takeFields();
    // The page of the range that the text cannot print, mended and said.
    bool checkRange();
    void drawPreview();
    void showZoom(const QPoint &at);

    UiServices &mUi;
    QString mTitle;
    QPrinter &mPrinter;
    const QTextDocument &mText;
    SwPrintSettings &mSettings;
    SwPageMetrics mPage;
    std::unique_ptr<XeTextPages> mPages;
    int mPreviewPage = 0;
    QImage mFullPage; // the page at screen size

    QRadioButton *mAll = nullptr;   // "Tutte"
    QRadioButton *mRange = nullptr;
    QLineEdit *mFrom = nullptr;     // Text1
    QLineEdit *mTo = nullptr;       // Text2
    QLineEdit *mMargins[4] = {};    // Text3..Text6: left, top, right, bottom
    QPushButton *mView = nullptr;   // btnView
    QGroupBox *mPreviewFrame = nullptr;
    QLabel *mPageLabel = nullptr;
    QLabel *mReduced = nullptr;     // the page divided by 4.5
    QScrollArea *mZoom = nullptr;
    QLabel *mZoomPicture = nullptr;
};
