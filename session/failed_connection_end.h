#pragma once

namespace desktop {
class Connection;
}

namespace session {

// A window other than the test window's own start could not connect to the
// bank (a study aid, the printing centre, the terminology library, the
// random test's count, the table of contents), and the user has been told
// why. The open test passes its door as at the program's end (stored, or
// told why not; on a bank file replaced under the program the end is told
// there), then the program ends with desktop::kStatusBankNotOpened. Cancel
// on the card's typing not stored keeps the test and the program: then the
// call returns, and the window that could not connect gives up.
class FailedConnectionEnd {
public:
    static void After(const desktop::Connection& attempt);
};

} // namespace session
