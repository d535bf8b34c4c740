/*
 * Start opens a QAudioSource on the default input with the caller's rate and channel count, always
 * as 16-bit integers. Each readyRead hands every available byte to the sink. Stop gives the sink
 * the bytes still waiting, then deletes the source and forgets device and sink.
 */
#include "QtAudioInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

QtAudioInput::QtAudioInput(QObject *parent)
    : QObject(parent)
{
}

QtAudioInput::~QtAudioInput()
{
    Stop();
}

bool QtAudioInput::Start(const XeWaveFile &format, std::function<void(const QByteArray &)> sink, QString &error)
{
    // A second Start first ends the recording already running.
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        error = QStringLiteral("Non è presente nessun dispositivo di ingresso audio con cui registrare.");
        return false;
    }
    QAudioFormat wanted;
    wanted.setSampleRate(format.SampleRate);
    wanted.setChannelCount(format.Channels);
    wanted.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(wanted)) {
        error = QStringLiteral("Il dispositivo di ingresso audio non registra in questo formato.");
        return false;
    }
    mSink = std::move(sink);
    mSource = new QAudioSource(device, wanted, this);
    mDevice = mSource->start();
    if (!mDevice) {
        error = QStringLiteral("Non è stato possibile avviare la registrazione.");
        // Deletes the source made just above and clears the sink.
        Stop();
        return false;
    }
    connect(mDevice, &QIODevice::readyRead, this, [this] {
        if (mDevice && mSink)
            mSink(mDevice->readAll());
    });
    return true;
}

void QtAudioInput::Stop()
{
    if (!mSource)
        return;
    // The last buffered bytes reach the sink before the source stops.
    if (mDevice && mSink)
        mSink(mDevice->readAll());
    mSource->stop();
    delete mSource;
    mSource = nullptr;
    // Clearing the device makes the readyRead lambda do nothing if it runs again.
    mDevice = nullptr;
    mSink = nullptr;
}
