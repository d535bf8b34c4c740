#pragma once
// Handing a text to Scribewell and a slide to Vedrova. The running sibling
// is told first through its message channel ("ScribewellOpenFile <path>",
// "VedrovaOpenFile <path>"); when nobody answers, the program is started
// with "/NodeweaveCall" and the path as two separate arguments. When the
// sibling has saved, it tells us "dmtReloadText" or "dmtReloadPly".

#include <QString>

class NwContext;
class XeWindow;

class NwSiblingEditors
{
public:
    struct Sibling
    {
        QString program;       // the executable's name in the suite's bin folder
        QString title;         // "Arvendo Scribewell"
        QString application;   // the message channel
        QString topic;
        QString openCommand;   // "ScribewellOpenFile "
    };
    static const Sibling &scribewell();
    static const Sibling &vedrova();

    explicit NwSiblingEditors(NwContext &context);

    // The folder the sibling programs are looked for in; the running
    // program's own by default.
    void setProgramFolder(const QString &folder) { mProgramFolder = folder; }
    // How long the running sibling has to answer.
    void setAnswerTimeout(int ms) { mTimeoutMs = ms; }

    // `selected` is the window the author selected, or null.
    bool CallTextEditor(const XeWindow *selected);
    bool CallSlideEditor();

private:
    bool programPresent(const Sibling &sibling);
    bool startPlain(const Sibling &sibling);
    bool hand(const Sibling &sibling, const QString &path);
    bool startProgram(const Sibling &sibling, const QStringList &arguments);
    // A background picture becomes a one-object slide beside it; the slide's
    // path, "" when the author declined or it could not be written.
    QString slideFromPicture(int node, const XeWindow &background);

    NwContext &mCtx;
    QString mProgramFolder;
    int mTimeoutMs = 3000;
};
