#pragma once
// Records the way a reader moves through documents - which document and
// node, how long the reader stayed, which windows were open - and plays it
// back step by step. The path is a plain text ".nav" file that an author
// can read and correct in any text editor (docs/links.md gives its layout);
// documents are stored relative to the path file's folder.
//
// The router shows nothing and asks nothing: the program decides where the
// file goes, and its reader timer calls PlayNext, which raises ChangeNode
// for the step and says how long to wait before the next one.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class XeAutoRouter : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        QString Document;   // relative to the path file's folder
        int Node = 0;
        qint64 DwellMs = 0; // time spent in the node
        QString Windows;    // ids of the open windows, "|"-separated

        friend bool operator==(const Step &, const Step &) = default;
    };

    static inline const QString kExtension = QStringLiteral("nav");

    explicit XeAutoRouter(QObject *parent = nullptr);

    bool Recording() const { return mRecording; }
    bool Playing() const { return mPlaying; }

    // The folder documents are recorded relative to (the document's own
    // folder, where the path file is proposed).
    void SetDocFolder(const QString &folder) { mFolder = folder; }
    QString PathFolder() const { return mFolder; }
    // A document's path as a step records it.
    QString DocRelativePath(const QString &documentPath) const;

    void StartRecording();
    // Ends the dwell time of the previous step and starts a new one.
    void RecordStep(const QString &document, int node);
    // The windows open in the node being left: they belong to the last step.
    void RecordOpenWindows(const QString &windowIds);
    // Stops recording; the steps stay until saved or a new recording starts.
    void StopRecording();
    // Writes the recorded steps as a path file; false with `error` set.
    bool SavePath(const QString &file, QString *error = nullptr);

    // Reads a path file and starts playing it from its first step; false
    // with `error` set when the file is not a path.
    bool LoadPath(const QString &file, QString *error = nullptr);
    // Raises ChangeNode for the next step; returns how long the reader
    // stays there (ms), or -1 when the path is over (playing stops).
    qint64 PlayNext();
    void StopPlaying();
    // The text the reader timer carries while a path plays: the
    // milliseconds left in the current step; empty otherwise.
    QString IdleCountdown() const;

    const QList<Step> &Steps() const { return mSteps; }

    // The file's text and its reading, apart from the disk.
    static QByteArray Format(const QList<Step> &steps);
    static bool Parse(const QByteArray &text, QList<Step> *steps, QString *error);

signals:
    // `document` is a full path; `windows` the ids to show, "|"-separated.
    void ChangeNode(const QString &document, int node, const QString &windows);
    void Finished();

private:
    void closeDwell();

    QString mFolder;
    QList<Step> mSteps;
    bool mRecording = false;
    bool mPlaying = false;
    int mNext = 0;
    qint64 mCurrentDwell = 0;
    QElapsedTimer mClock;
};
