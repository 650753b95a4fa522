#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace fw {

// Speech synthesis. Speak(text, false) queues the text after whatever is
// being spoken; Speak(text, true) stops that first. Speak(" ", true) stops.
class SpeechService {
public:
    virtual ~SpeechService() = default;
    virtual void Speak(const QString& text, bool interrupt) = 0;
};

void Speak(const QString& text, bool interrupt);

// Replaces the speech service; returns the one it replaced (nullptr when that
// was the real one). nullptr restores the real one.
SpeechService* SetSpeechService(SpeechService* service);

struct Utterance {
    QString text;
    bool interrupt = false;
    bool operator==(const Utterance&) const = default;
};

// Records every call instead of speaking.
class RecordingSpeech : public SpeechService {
public:
    void Speak(const QString& text, bool interrupt) override { calls_.push_back({text, interrupt}); }
    const std::vector<Utterance>& Calls() const { return calls_; }
    QStringList Texts() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Utterance> calls_;
};

} // namespace fw
