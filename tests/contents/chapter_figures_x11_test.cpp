// A click on the hub's chapter list, or on "Find All", shows the figures and
// the wrongly answered questions of what was clicked, with the program's
// yields on: the panel is never drawn with the last chapter's figures while
// the new list is drawn, and a click that comes while a list is being
// filled leaves the figures and the list of the last click, never a mix.
#include "tests/support/hub_fixture.h"

#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "tests/support/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <vector>

namespace hub_test {
namespace {

namespace user = test_support::user;

// As the program runs: yields on, at every row of a walk, so that other
// code gets its turn in the middle of every fill. Put back afterwards.
class YieldsAtEveryRow {
public:
    YieldsAtEveryRow() : enabled_(fw::SetYieldEnabled(true)), interval_(fw::SetYieldInterval(0)) {}
    ~YieldsAtEveryRow()
    {
        fw::SetYieldInterval(interval_);
        fw::SetYieldEnabled(enabled_);
    }

private:
    bool enabled_;
    int interval_;
};

// The panel's text at every paint of the list of wrong questions.
class PanelAtListPaints : public QObject {
public:
    explicit PanelAtListPaints(frmContents& hub) : hub_(hub)
    {
        qApp->installEventFilter(this);
    }
    ~PanelAtListPaints() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = qobject_cast<QAbstractItemView*>(hub_.List2->Widget());
        if (event->type() == QEvent::Paint && view && watched == view->viewport())
            texts << hub_.staCount->Text();
        return false;
    }

private:
    frmContents& hub_;
};

// Anatomy: 4 questions, 2 answered wrongly. Cardiology: 3 questions, 3
// wrongly (one of them never answered). The bank: 7.
class ChapterFigures : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 4}, {"Cardiology", 3}}));
        for (const char* q : {"Anatomy question 1", "Anatomy question 3", "Cardiology question 1",
                              "Cardiology question 2"})
            SetQuestion(q, "Remember", "X");
        for (const char* q : {"Anatomy question 1", "Anatomy question 3", "Cardiology question 1",
                              "Cardiology question 2", "Cardiology question 3"})
            SetQuestion(q, "X", "X");
    }

public:
    void ClickChapter(const QString& chapter)
    {
        user::ClickRow(Hub().List1, user::RowOf(Hub().List1, chapter));
    }
    void ClickFindAll() { user::Click(Hub().Reset); }

    // What the panel and the list show after a click on `shown`.
    void ExpectShown(const QString& shown, int questions, const QStringList& wrong)
    {
        frmContents& hub = Hub();
        EXPECT_EQ(hub.txtChapter->Text(), shown);
        EXPECT_TRUE(hub.staCount->Text().startsWith(shown + " has " + QString::number(questions) + " questions." +
                                                    fw::CR() + fw::CR() + QString::number(wrong.size())))
            << hub.staCount->Text().toStdString();
        QStringList rows;
        for (const QString& question : wrong)
            rows << question << QString();
        EXPECT_EQ(ListRows(hub.List2), rows);
        EXPECT_EQ(hub.txtN->Text(), QString::number(wrong.size()));
    }
};

struct Click {
    const char* name;
    std::function<void(ChapterFigures&)> take;
    const char* shown;
    int questions;
    QStringList wrong;
};

TEST_F(ChapterFigures, EachClickShowsTheFiguresOfWhatWasClickedAndDrawsThemBeforeItsList)
{
    YieldsAtEveryRow yields;
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    const QStringList anatomy{"Anatomy question 1", "Anatomy question 3"};
    const QStringList cardiology{"Cardiology question 1", "Cardiology question 2", "Cardiology question 3"};
    const Click clicks[] = {
        {"Find All", [](ChapterFigures& t) { t.ClickFindAll(); }, "All", 7, anatomy + cardiology},
        {"Anatomy", [](ChapterFigures& t) { t.ClickChapter("Anatomy"); }, "Anatomy", 4, anatomy},
        {"Cardiology", [](ChapterFigures& t) { t.ClickChapter("Cardiology"); }, "Cardiology", 3, cardiology},
        {"Anatomy again", [](ChapterFigures& t) { t.ClickChapter("Anatomy"); }, "Anatomy", 4, anatomy},
        {"Find All again", [](ChapterFigures& t) { t.ClickFindAll(); }, "All", 7, anatomy + cardiology},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.name);
        PanelAtListPaints paints(hub);
        click.take(*this);
        ExpectShown(click.shown, click.questions, click.wrong);
        // The list was drawn while it filled, each time beside the new figures.
        ASSERT_FALSE(paints.texts.isEmpty());
        for (const QString& text : paints.texts)
            EXPECT_EQ(text, hub.staCount->Text());
    }
}

TEST_F(ChapterFigures, AClickWhileAListFillsLeavesTheFiguresAndTheListOfTheLastClick)
{
    YieldsAtEveryRow yields;
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    struct Overtaking {
        const char* first;
        const char* second;
        int questions;
        QStringList wrong;
    };
    const Overtaking cases[] = {
        {"Anatomy", "Cardiology", 3, {"Cardiology question 1", "Cardiology question 2", "Cardiology question 3"}},
        {"Cardiology", "Anatomy", 4, {"Anatomy question 1", "Anatomy question 3"}},
    };
    for (const Overtaking& c : cases) {
        SCOPED_TRACE(c.first);
        ClickFindAll();
        ASSERT_EQ(hub.List1->ListIndex(), -1);
        // The second click lands at the first yield of the first click's fill.
        bool secondClicked = false;
        QTimer::singleShot(0, qApp, [&] {
            secondClicked = true;
            ClickChapter(c.second);
        });
        ClickChapter(c.first);
        ASSERT_TRUE(secondClicked);
        EXPECT_EQ(hub.List1->Text(), c.second);
        ExpectShown(c.second, c.questions, c.wrong);
    }
}

} // namespace
} // namespace hub_test
