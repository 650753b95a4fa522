#pragma once
#include "framework/clock.h"
#include "framework/cursor.h"
#include "framework/movie.h"
#include "framework/printer.h"
#include "framework/scripted_modal.h"
#include "framework/speech.h"
#include "framework/web.h"

#include <memory>

namespace fw {

// Everything a test needs so that nothing real happens: a settable clock,
// recording cursor, web, speech and movie services, a recording printer
// (framework/printer.h), scripted modal dialogs, and no yielding to the event
// loop. Installs all of them for its lifetime
// and puts back what it replaced.
class RecordingServices {
public:
    RecordingServices();
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    FakeClock clock;
    RecordingCursor cursor;
    RecordingWeb web;
    RecordingSpeech speech;
    RecordingMovie movie;
    RecordingPrinter printer;
    ScriptedModal modal;

private:
    ClockService* previousClock_;
    CursorService* previousCursor_;
    WebService* previousWeb_;
    SpeechService* previousSpeech_;
    MovieService* previousMovie_;
    PrinterService* previousPrinter_;
    bool previousYield_;
};

[[nodiscard]] std::unique_ptr<RecordingServices> UseRecordingServices();

} // namespace fw
