// The test window appears with its question: Load Chapter clicked on the
// hub, the screen is read at the very moment the window is first exposed,
// before the program has painted anything in answer to it. The question, the
// chapter and the counters already stand there as they stand once the
// window has settled.
#include "tests/support/session_fixture.h"

#include "framework/controls_text.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <map>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

// The controls a user reads first, each with what it shows in the fixture.
struct Shown {
    const char* control;
    const char* text;
};

const Shown kFirstLook[] = {
    {"txtQuestion", "Alpha question 1"}, {"txtChapter", "Alpha"}, {"txtQNUM", "1"},     {"txtCount", "4"},
    {"txtCorrect", "0"},                 {"txtIncorrect", "0"},   {"txtCount1", "0"}, {"txtScore", "0"},
};

fw::TextEdit* Field(frmMain& w, const Shown& s)
{
    return w.Get<fw::TextEdit>(QString::fromLatin1(s.control));
}

// What the screen holds of the test window's controls when its frame gets
// its first exposure, read before the program handles it.
class FirstExposure : public QObject {
public:
    std::map<std::string, QImage> pictures;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (seen || event->type() != QEvent::Expose || !fw::IsOpen<frmMain>())
            return false;
        frmMain& w = fw::Win<frmMain>();
        if (watched != w.NativeWindow()->windowHandle())
            return false;
        seen = true;
        for (const Shown& s : kFirstLook)
            pictures[s.control] = user::Shown(Field(w, s));
        return false;
    }
};

// The share of pixels two pictures of one control hold alike inside its
// border, which shows the focus only once the window is active.
double Alike(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return 0;
    const QRect inside = a.rect().adjusted(3, 3, -3, -3);
    const QImage x = a.copy(inside).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.copy(inside).convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            same += p[col] == q[col];
    }
    return double(same) / (qint64(x.width()) * x.height());
}

// Whether a picture holds more than one colour: something is drawn there.
bool HasInk(const QImage& picture)
{
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < p.height(); ++row)
        for (int col = 0; col < p.width(); ++col)
            if (p.pixel(col, row) != p.pixel(0, 0))
                return true;
    return false;
}

using FirstFrame = SessionTest;

TEST_F(FirstFrame, TheTestWindowAppearsWithItsQuestionAndCountersDrawn)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));

    FirstExposure first;
    qApp->installEventFilter(&first);
    user::Click(hub.cmdLoadChapter);
    qApp->removeEventFilter(&first);
    ASSERT_TRUE(first.seen) << "the test window was never exposed";

    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    user::Settle(100);
    for (const Shown& s : kFirstLook) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(Field(w, s)->Text(), s.text);
        const QImage settled = user::Shown(Field(w, s));
        ASSERT_TRUE(HasInk(settled)) << "nothing drawn once settled";
        EXPECT_GE(Alike(first.pictures[s.control], settled), 0.98) << "the first frame did not hold it";
    }
}

} // namespace
} // namespace session_test
