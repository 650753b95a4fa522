/*
 * Swaps every global service for the test doubles held as members and restores the previous ones
 * on destruction.
 */
#include "framework/recording_services.h"

#include "framework/event_loop_yield.h"

namespace fw {

// Each Set call returns what it replaced, so the initializer captures the old service as it
// installs the member. The members are declared before these fields, so they exist before being
// installed.
RecordingServices::RecordingServices()
    : previousClock_(SetClockService(&clock)),
      previousCursor_(SetCursorService(&cursor)),
      previousWeb_(SetWebService(&web)),
      previousSpeech_(SetSpeechService(&speech)),
      previousMovie_(SetMovieService(&movie)),
      previousPrinter_(SetPrinterService(&printer)),
      previousYield_(SetYieldEnabled(false))
{}

RecordingServices::~RecordingServices()
{
    // Restores in reverse order of installation, so nested instances unwind to the right services.
    SetYieldEnabled(previousYield_);
    SetPrinterService(previousPrinter_);
    SetMovieService(previousMovie_);
    SetSpeechService(previousSpeech_);
    SetWebService(previousWeb_);
    SetCursorService(previousCursor_);
    SetClockService(previousClock_);
}

std::unique_ptr<RecordingServices> UseRecordingServices()
{
    return std::make_unique<RecordingServices>();
}

} // namespace fw
