/*
 * Records a reader's way through documents as steps (document, node, time spent, open windows),
 * writes them as a tab-separated text file under a header line, and reads such a file back to
 * replay it. Recording runs StartRecording, then RecordStep for each node entered and
 * RecordOpenWindows for the last step, then StopRecording. Playback runs LoadPath, then repeated
 * PlayNext calls, each waiting the milliseconds the previous one returned. One clock, mClock,
 * times the dwell while recording and the countdown while playing.
 */
#include "XeAutoRouter.h"

#include "XeFileRead.h"
#include "XeSaveFile.h"
#include "XeTextCodec.h"
#include "XeUtility.h"


namespace {

const QByteArray kHeader = "ArvendoNav 1";
// A path larger than this is no path a reader recorded.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

} // namespace

XeAutoRouter::XeAutoRouter(QObject *parent)
    : QObject(parent)
{
}

QString XeAutoRouter::DocRelativePath(const QString &documentPath) const
{
    // Documents are stored relative to the folder of the loaded path file; with no file loaded
    // they stay as given.
    return mFolder.isEmpty() ? documentPath : XeUtility::RelativePath(mFolder, documentPath);
}

void XeAutoRouter::StartRecording()
{
    // Recording and playing exclude each other, since both use mClock; LoadPath likewise stops
    // recording.
    StopPlaying();
    mSteps.clear();
    mRecording = true;
    mClock.start();
}

void XeAutoRouter::closeDwell()
{
    // The last step's dwell is the time since it was recorded, and the restart starts timing the
    // next one: steps recorded at 0 ms and 3500 ms give the first a dwell of 3500.
    if (!mSteps.isEmpty() && mClock.isValid())
        mSteps.last().DwellMs = mClock.restart();
}

void XeAutoRouter::RecordStep(const QString &document, int node)
{
    if (!mRecording)
        return;
    closeDwell();
    // Its dwell stays 0 until the next step or StopRecording closes it.
    mSteps.append({document, node, 0, QString()});
}

void XeAutoRouter::RecordOpenWindows(const QString &windowIds)
{
    if (mRecording && !mSteps.isEmpty())
        mSteps.last().Windows = windowIds;
}

void XeAutoRouter::StopRecording()
{
    if (!mRecording)
        return;
    closeDwell();
    mRecording = false;
}

QByteArray XeAutoRouter::Format(const QList<Step> &steps)
{
    QByteArray text = kHeader + '\n';
    text += "# Percorso di navigazione: un passo per riga, i campi separati da un tabulatore:\n"
            "# nodo, permanenza in millisecondi, finestre aperte (numeri separati da \"|\"), documento.\n";
    for (const Step &s : steps) {
        // Line breaks cannot be stored in a line of their own: a document
        // path with one would split the step.
        QString document = s.Document;
        document.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        QString windows = s.Windows;
        // Windows lose tabs too, since a tab there would shift the document field.
        windows.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        text += QByteArray::number(s.Node) + '\t' + QByteArray::number(s.DwellMs) + '\t' + windows.toUtf8() + '\t'
                + document.toUtf8() + '\n';
    }
    return text;
}

bool XeAutoRouter::Parse(const QByteArray &bytes, QList<Step> *steps, QString *error)
{
    const QString text = XeTextCodec::decode(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The trim lets a CRLF file's header match.
    if (lines.isEmpty() || lines.first().trimmed() != QString::fromLatin1(kHeader))
        return fail(QStringLiteral("Il file non contiene un percorso di navigazione."));
    QList<Step> read;
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool nodeOk = false, dwellOk = false;
        Step s;
        if (fields.size() >= 4) {
            s.Node = fields.at(0).trimmed().toInt(&nodeOk);
            s.DwellMs = fields.at(1).trimmed().toLongLong(&dwellOk);
            s.Windows = fields.at(2).trimmed();
            // The document is the rest of the line, rejoined, so tabs inside a path survive.
            s.Document = fields.mid(3).join(QLatin1Char('\t'));
        }
        // A line with fewer than four fields leaves nodeOk false and fails. Any bad line rejects
        // the whole file, and *steps is left untouched. i + 1 is the line's number counted from 1.
        if (!nodeOk || !dwellOk || s.Node < 1 || s.DwellMs < 0)
            return fail(QStringLiteral("Riga %1: passo non valido.").arg(i + 1));
        read.append(s);
    }
    *steps = read;
    return true;
}

bool XeAutoRouter::SavePath(const QString &file, QString *error)
{
    return XeSaveFile::write(file, Format(mSteps), error);
}

bool XeAutoRouter::LoadPath(const QString &file, QString *error)
{
    // A link names the file: a FIFO or a device there must not hang the reader.
    const XeFileRead::Result f = XeFileRead::read(file, kMaxFileSize);
    if (!f.ok()) {
        if (error)
            *error = f.status == XeFileRead::Status::Failed ? f.why : XeFileRead::ProblemText(f);
        return false;
    }
    QList<Step> steps;
    if (!Parse(f.bytes, &steps, error))
        return false;
    // State is replaced only after a full parse; an empty path loads but does not play.
    StopRecording();
    mSteps = steps;
    mFolder = XeUtility::GetFolder(file);
    mNext = 0;
    mCurrentDwell = 0;
    mPlaying = !mSteps.isEmpty();
    return true;
}

qint64 XeAutoRouter::PlayNext()
{
    if (!mPlaying)
        return -1;
    if (mNext >= mSteps.size()) {
        StopPlaying();
        emit Finished();
        return -1;
    }
    // After the last step, one more call emits Finished and returns -1.
    const Step step = mSteps.at(mNext++);
    mCurrentDwell = step.DwellMs;
    mClock.start();
    emit ChangeNode(XeUtility::ResolvePath(step.Document, mFolder), step.Node, step.Windows);
    return step.DwellMs;
}

void XeAutoRouter::StopPlaying()
{
    mPlaying = false;
    mNext = 0;
}

QString XeAutoRouter::IdleCountdown() const
{
    if (!mPlaying || !mClock.isValid())
        return {};
    // Milliseconds left of the current step, never below zero: a dwell of 5000 with 1200 elapsed
    // gives "3800".
    return QString::number(qMax<qint64>(0, mCurrentDwell - mClock.elapsed()));
}
