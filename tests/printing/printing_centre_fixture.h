#pragma once
// The printing centre opened over a running test of the session fixture's
// bank, with the recording printer at hand.
#include "printcentre/frm_build.h"
#include "tests/support/session_fixture.h"

#include "framework/recording_services.h"
#include "framework/windows.h"

namespace printing_test {

class PrintingCentreTest : public session_test::SessionTest {
protected:
    // The test window on `chapter`, then its "Print" button.
    frmBuild& OpenCentre(const QString& chapter)
    {
        OpenTest(chapter).cmdBuild->Push();
        return fw::Win<frmBuild>();
    }
    fw::RecordingPrinter& Printer() { return services_->printer; }
};

} // namespace printing_test
