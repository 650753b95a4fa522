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
#include <QTest>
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

// The test window's frame as it first appears: the texts of its controls
// when the frame is shown, and what the screen holds of them at its first
// exposure, read before the program handles it.
class FirstAppearance : public QObject {
public:
    std::map<std::string, QString> textsWhenShown;
    std::map<std::string, QImage> picturesWhenExposed;
    bool shown = false;
    bool exposed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool show = event->type() == QEvent::Show && !shown;
        const bool expose = event->type() == QEvent::Expose && !exposed;
        if ((!show && !expose) || !fw::IsOpen<frmMain>())
            return false;
        frmMain& w = fw::Win<frmMain>();
        if (show && watched == w.NativeWindow()) {
            shown = true;
            for (const Shown& s : kFirstLook)
                textsWhenShown[s.control] = Field(w, s)->Text();
        } else if (expose && watched == w.NativeWindow()->windowHandle()) {
            exposed = true;
            for (const Shown& s : kFirstLook)
                picturesWhenExposed[s.control] = user::Shown(Field(w, s));
        }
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

class FirstFrame : public SessionTest {
protected:
    // Load Chapter clicked on the hub, in the window mode the hub keeps.
    frmMain& LoadAlpha(const QString& mode, FirstAppearance& first)
    {
        frmContents& hub = Hub();
        hub.txtDetect->SetText(mode);
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
        qApp->installEventFilter(&first);
        user::Click(hub.cmdLoadChapter);
        // The server's exposure may come after the click's handling, later
        // the busier the machine: watched until it has come.
        EXPECT_TRUE(QTest::qWaitFor([&first] { return first.exposed; }, 30000))
            << "the test window was never exposed";
        qApp->removeEventFilter(&first);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        user::Settle(100);
        return w;
    }
};

TEST_F(FirstFrame, TheTestWindowAppearsWithItsQuestionAndCountersDrawn)
{
    FirstAppearance first;
    frmMain& w = LoadAlpha("Normal", first);
    ASSERT_TRUE(first.exposed) << "the test window was never exposed";
    for (const Shown& s : kFirstLook) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(first.textsWhenShown[s.control].toStdString(), s.text);
        EXPECT_EQ(Field(w, s)->Text(), s.text);
        const QImage settled = user::Shown(Field(w, s));
        ASSERT_TRUE(HasInk(settled)) << "nothing drawn once settled";
        EXPECT_GE(Alike(first.picturesWhenExposed[s.control], settled), 0.98) << "the first frame did not hold it";
    }
}

// Maximised, the window manager gives the frame its size, so nothing can be
// drawn for it beforehand; but it is shown only once the question is there.
TEST_F(FirstFrame, AMaximisedTestWindowIsShownOnlyOnceItsQuestionIsThere)
{
    FirstAppearance first;
    frmMain& w = LoadAlpha("Max", first);
    ASSERT_TRUE(first.shown);
    EXPECT_TRUE(w.IsMaximized());
    for (const Shown& s : kFirstLook) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(first.textsWhenShown[s.control].toStdString(), s.text);
    }
}

} // namespace
} // namespace session_test
