#pragma once

class frmMain;

namespace printing {

// Where the test window stands: a printout that walks its questions puts it
// back on the same position when it ends (question on the card, marks
// cursor, position label and progress bar), never past the last row.
class TestWindowPlace {
public:
    explicit TestWindowPlace(frmMain& test);
    ~TestWindowPlace();
    TestWindowPlace(const TestWindowPlace&) = delete;
    TestWindowPlace& operator=(const TestWindowPlace&) = delete;

private:
    frmMain& test_;
    int position_;
};

} // namespace printing
