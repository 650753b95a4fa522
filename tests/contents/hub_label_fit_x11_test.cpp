// No label of the hub cuts its text. Every shown label is measured against
// its room with the metrics of the type it is drawn in: a one-line label's
// text must be no wider than the label, a multi-line label's wrapped lines
// must fit its width and height, neither may reach past the group box it
// lies in, and no two labels' texts run into each other. Measured in the states that show the longest texts: a new high
// score of 100 after a test, the last session of the longest chapter of the
// sample bank, a new chapter being named, an operation pending, and the
// statistics another program kept from being read; each at the window's
// design size, at the screen's size and at sizes around it.
#include "tests/support/hub_fixture.h"

#include "db/sample_data.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QSize>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hub_test {
namespace {

namespace user = test_support::user;

// What is wrong with the shown labels' texts: each text that does not fit
// its label, with what it needs and the room it has, and each two texts that
// run into each other.
std::vector<std::string> CutLabels(frmContents& hub)
{
    std::vector<std::string> wrong;
    std::vector<std::pair<QString, QRect>> drawn; // where each text is drawn, in the window
    for (int i = 0; i < hub.ControlCount(); ++i) {
        auto* control = dynamic_cast<fw::Label*>(hub.ControlAt(i));
        if (!control || !control->Widget() || !control->Widget()->isVisible())
            continue;
        auto* label = qobject_cast<QLabel*>(control->Widget());
        if (!label || label->text().trimmed().isEmpty())
            continue;
        // What the label can show: its own box, within the widget it lies in.
        QRect room = label->contentsRect();
        if (const QWidget* parent = label->parentWidget())
            room &= QRect(label->mapFrom(parent, QPoint(0, 0)), parent->size());
        const QFontMetrics metrics(label->font());
        const Qt::Alignment align = label->alignment();
        // The line breaks ending the panels' texts (every line of them ends
        // in one) show nothing.
        QString text = label->text();
        while (text.endsWith(QChar('\n')))
            text.chop(1);
        QSize needed;
        if (label->wordWrap()) {
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), int(Qt::TextWordWrap | align), text);
            needed = wrapped.size();
        } else {
            // Spaces after the last letter of a text set to the left show
            // nothing; anywhere else they push letters over.
            int width = 0;
            const QStringList lines = text.split(QChar('\n'));
            for (QString line : lines) {
                if (align & Qt::AlignLeft)
                    while (line.endsWith(QChar(' ')))
                        line.chop(1);
                width = std::max(width, metrics.horizontalAdvance(line));
            }
            needed = QSize(width, int(lines.size()) * metrics.height());
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            wrong.push_back(QStringLiteral("%1 \"%2\" in %3 px type needs %4 x %5, has %6 x %7")
                                .arg(control->Name(), QString(text).replace(QChar('\n'), QStringLiteral(" / ")))
                                .arg(label->font().pixelSize())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())
                                .toStdString());
        const QRect at = QStyle::alignedRect(Qt::LeftToRight, align, needed, label->contentsRect());
        drawn.push_back({control->Name(), at.translated(label->mapTo(label->window(), QPoint(0, 0)))});
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b)
            if (drawn[a].second.intersects(drawn[b].second))
                wrong.push_back(
                    (drawn[a].first + QStringLiteral("'s text runs into ") + drawn[b].first + QStringLiteral("'s"))
                        .toStdString());
    return wrong;
}

class HubLabelFit : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        FailOnHandlerErrors();
        // The longest of the long dates the status of a session shows.
        Clock().SetLongDate(QStringLiteral("Wednesday, September 30, 2026"));
        Clock().SetLongTime(QStringLiteral("12:59:59 PM"));
        WriteBank(Bank({{Longest(), 2}, {QStringLiteral("Music Theory"), 1}})
                      .Setting(QStringLiteral("state"), QStringLiteral("Bypass Answer Button")));
    }

    // The sample bank's longest chapter name, as the last session shows it.
    static QString Longest()
    {
        QString longest;
        for (const db::sample::Chapter& chapter : db::sample::GeneralChapters())
            if (QString::fromUtf8(chapter.name).size() > longest.size())
                longest = QString::fromUtf8(chapter.name);
        return longest;
    }

    // Every label measured at the design size, at the size of the screen
    // (what maximising gives) and at sizes a user drags the window to, then
    // back at the design size.
    void ExpectNoneCut(const std::string& state)
    {
        frmContents& hub = Hub();
        if (design_.isEmpty())
            design_ = QSize(hub.Width(), hub.Height());
        std::vector<std::pair<std::string, QSize>> sizes = {{"design size", design_}};
        sizes.push_back({"the screen's size", QGuiApplication::primaryScreen()->availableGeometry().size()});
        for (const int percent : {75, 90, 110, 125})
            sizes.push_back({std::to_string(percent) + "%", design_ * percent / 100});
        for (const auto& [name, size] : sizes) {
            hub.SetSize(size.width(), size.height());
            user::Settle(50);
            ASSERT_EQ(QSize(hub.Width(), hub.Height()), size);
            for (const std::string& line : CutLabels(hub))
                ADD_FAILURE() << state << ", " << name << " " << size.width() << " x " << size.height() << ": "
                              << line;
        }
        hub.SetSize(design_.width(), design_.height());
        user::Settle(50);
    }

    QSize design_;
};

TEST_F(HubLabelFit, EveryLabelShowsItsWholeTextInTheStatesWithTheLongestTexts)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));

    // A test of the longest chapter, its two questions answered right: a new
    // high score of 100.
    user::ClickRow(hub.List1, user::RowOf(hub.List1, Longest()));
    user::Click(hub.cmdLoadChapter);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& test = fw::Win<frmMain>();
    ASSERT_TRUE(user::Activate(test));
    user::Click(test.optB);
    user::Click(test.cmdNext);
    user::Click(test.optB);
    user::Click(test.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(hub.lblScore->Text(), "New High Score --> ");
    ASSERT_EQ(hub.txtLastScore->Text(), "100");
    ASSERT_TRUE(hub.staScores2->Text().contains(Longest()));
    ExpectNoneCut("a new high score");

    user::Click(hub.cmdNew);
    ASSERT_EQ(hub.lblSource->Text(), "Enter New Chapter Name Below");
    ExpectNoneCut("a new chapter being named");
    user::Click(hub.cmdCancel);

    user::ClickRow(hub.List1, user::RowOf(hub.List1, Longest()));
    user::Click(hub.cmdInput);
    ASSERT_EQ(hub.lblSelect->Text(), "Rename");
    ExpectNoneCut("a rename pending");
    user::Click(hub.cmdCancel);

    // Another program holds the whole file while a chapter is clicked: the
    // statistics say they could not be read.
    hub.ZelD.SetBusyTimeout(20);
    {
        test_support::LockingProcess lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "Music Theory"));
        ASSERT_TRUE(hub.staCount->Text().contains("could not be read")) << hub.staCount->Text().toStdString();
        ExpectNoneCut("the statistics kept from being read");
    }
}

} // namespace
} // namespace hub_test
