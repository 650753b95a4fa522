#include "framework/speech.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <espeak-ng/espeak_ng.h>

namespace fw {
namespace {

// espeak-ng plays on its own thread and queues texts itself. It starts on
// the first text that is to be spoken; without an audio output, or when it
// cannot start, speech stays silent for the rest of the run.
class EspeakSpeech : public SpeechService {
public:
    void Speak(const QString& text, bool interrupt) override
    {
        if (interrupt && state_ == State::kReady)
            espeak_ng_Cancel();
        if (text.trimmed().isEmpty() || !EnsureStarted())
            return;
        const QByteArray utf8 = text.toUtf8();
        espeak_ng_Synthesize(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    }

private:
    enum class State { kUntried, kReady, kSilent };

    bool EnsureStarted()
    {
        if (state_ == State::kUntried)
            state_ = Start() ? State::kReady : State::kSilent;
        return state_ == State::kReady;
    }

    static bool Start()
    {
        if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
            return false;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK)
            return false;
        qAddPostRoutine(&Stop);
        // Asynchronous output: the library plays and queues on its own thread.
        return espeak_ng_InitializeOutput(ENOUTPUT_MODE_SPEAK_AUDIO, 0, nullptr) == ENS_OK &&
            espeak_ng_SetVoiceByName("en") == ENS_OK;
    }

    static void Stop()
    {
        espeak_ng_Cancel();
        espeak_ng_Terminate();
    }

    State state_ = State::kUntried;
};

SpeechService* g_installed = nullptr;

SpeechService& Current()
{
    if (g_installed)
        return *g_installed;
    static EspeakSpeech real;
    return real;
}

} // namespace

void Speak(const QString& text, bool interrupt)
{
    Current().Speak(text, interrupt);
}

SpeechService* SetSpeechService(SpeechService* service)
{
    SpeechService* previous = g_installed;
    g_installed = service;
    return previous;
}

QStringList RecordingSpeech::Texts() const
{
    QStringList texts;
    for (const Utterance& call : calls_)
        texts << call.text;
    return texts;
}

} // namespace fw
