/*
 * Derives from QObject so it can parent the QAudioSource and own the readyRead connection;
 * IAudioInput is what recorders hold.
 */
#pragma once
// Recording from the default audio input through QAudioSource.

#include "IAudioInput.h"

#include <QObject>

class QAudioSource;
class QIODevice;

class QtAudioInput : public QObject, public IAudioInput
{
    Q_OBJECT
public:
    explicit QtAudioInput(QObject *parent = nullptr);
    ~QtAudioInput() override;

    bool Start(const XeWaveFile &format, std::function<void(const QByteArray &)> sink,
               QString &error) override;
    void Stop() override;

private:
    QAudioSource *mSource = nullptr;
    QIODevice *mDevice = nullptr;
    // Set only between a successful Start and Stop.
    std::function<void(const QByteArray &)> mSink;
};
