// Lists filled by walks: rows and tags in order, the list emptied first, the
// walk's yields paced, and a fill that other code overtakes in the middle
// leaving that code's rows alone.
#include "framework/controls.h"
#include "framework/event_loop_yield.h"
#include "framework/list_fill.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMFILL_CONTROLS(X) \
    X(fw::Listbox, lstRows, window, "", 10, 10, 200, 200, (), Change) \
    X(fw::PopupMenu, popRows, window, "", 220, 10, 160, 22, (), Change)
// clang-format on

class frmFill : public fw::Window {
public:
    static constexpr const char* kClassName = "frmFill";
    // FW_CONTROL_MEMBERS brings in the controls listed in FRMFILL_CONTROLS. The class body doesn't
    // declare the lstRows_Change and popRows_Change handlers defined below, so they come from it
    // too, one for each control that lists Change.
    FW_CONTROL_MEMBERS(frmFill, FRMFILL_CONTROLS)
    int listChanges = 0;
    int popupChanges = 0;

protected:
    void Layout() override { SetSize(400, 230); }
};

FW_DEFINE_CONTROLS(frmFill, FRMFILL_CONTROLS)

void frmFill::lstRows_Change()
{
    ++listChanges;
}

void frmFill::popRows_Change()
{
    ++popupChanges;
}

// Reads back each row's text through List(row), in row order, so whole lists can be compared at
// once.
QStringList Rows(const fw::Listbox& list)
{
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.List(row);
    return rows;
}

// Yielding on, at the given interval, for one test.
class Yielding {
public:
    // Both setters hand back the value they replace, which is kept so the destructor can put it
    // back.
    explicit Yielding(int intervalMs) : enabled_(fw::SetYieldEnabled(true)), interval_(fw::SetYieldInterval(intervalMs))
    {}
    ~Yielding()
    {
        // Restored in the reverse order of the constructor, so a test that changes yielding inside
        // the scope still ends with the settings from before it.
        fw::SetYieldInterval(interval_);
        fw::SetYieldEnabled(enabled_);
    }

private:
    bool enabled_;
    int interval_;
};

class ListFillTest : public test_support::FrameworkWindowTest {};

TEST_F(ListFillTest, FillsAfreshWithCellsAndTagsInOrder)
{
    frmFill& w = fw::Win<frmFill>();
    w.lstRows->AddRow("old");
    w.lstRows->SetListIndex(0);
    w.listChanges = 0;
    {
        // Constructing the fill empties the list at once, before any Add, so the selected row goes
        // and Change fires once.
        fw::ListFill fill(*w.lstRows);
        EXPECT_EQ(w.lstRows->ListCount(), 0) << "emptied first";
        EXPECT_EQ(w.listChanges, 1) << "the chosen row went";
        // Add takes an int tag, a list of cells, or a string tag. Each returns true while nothing
        // else has changed the list.
        EXPECT_TRUE(fill.Add("alpha", 7));
        EXPECT_TRUE(fill.Add(QStringList{"beta", "second cell"}));
        EXPECT_TRUE(fill.Add("gamma", QStringLiteral("tag")));
        EXPECT_TRUE(fill.Finish());
    }
    EXPECT_EQ(Rows(*w.lstRows), (QStringList{"alpha", "beta", "gamma"}));
    EXPECT_EQ(w.lstRows->Cell(1, 1), "second cell");
    EXPECT_EQ(w.lstRows->RowTag(0).toInt(), 7);
    // "beta" was added with cells but no tag, so its tag is an empty QVariant.
    EXPECT_FALSE(w.lstRows->RowTag(1).isValid());
    EXPECT_EQ(w.lstRows->RowTag(2).toString(), "tag");
    // The choice from before the fill is not brought back: with "old" gone, the index stays -1.
    EXPECT_EQ(w.lstRows->ListIndex(), -1);
}

TEST_F(ListFillTest, RowsNotFinishedGoInWhenTheFillEnds)
{
    frmFill& w = fw::Win<frmFill>();
    {
        fw::ListFill fill(*w.lstRows);
        // There is no Finish here; the expectation below shows that the fill's destructor still
        // puts the pending rows into the list.
        fill.Add("alpha");
        fill.Add("beta");
    }
    EXPECT_EQ(Rows(*w.lstRows), (QStringList{"alpha", "beta"}));
}

// Other code, run where the walk yields: it empties the list and fills it.
struct Overtaking {
    // Shown in test names and by PrintTo.
    const char* name;
    // Run from the event loop while the walk yields. It may change the list in any way, even with
    // a second fill.
    std::function<void(fw::Listbox&)> change;
    // The rows the list must hold after the overtaken fill gives up.
    QStringList left;
};

// Googletest uses this overload to print the parameter, so a failure shows the case's name and not
// the bytes of the std::function.
void PrintTo(const Overtaking& o, std::ostream* os)
{
    *os << o.name;
}

class OvertakenFill : public ListFillTest, public ::testing::WithParamInterface<Overtaking> {};

TEST_P(OvertakenFill, StopsAndLeavesTheOtherCodesRows)
{
    // An interval of 0 makes every Add yield, so the queued change below runs during the next Add.
    const Yielding atEveryRow(0);
    frmFill& w = fw::Win<frmFill>();
    fw::ListFill fill(*w.lstRows);
    // The change is posted only after this Add has returned, so "first" is already in when it
    // runs.
    EXPECT_TRUE(fill.Add("first"));
    // Runs at the next yield, in the middle of the walk, once "second" is in.
    QMetaObject::invokeMethod(
        qApp, [&w] { GetParam().change(*w.lstRows); }, Qt::QueuedConnection);
    // Add places "second" and then yields. The other code runs, and Add reports false because the
    // list is no longer what the fill made.
    EXPECT_FALSE(fill.Add("second"));
    // The later Add and Finish report false too and leave the list as the other code made it; "a
    // row added" ends with first, second and added, with no third.
    EXPECT_FALSE(fill.Add("third"));
    EXPECT_FALSE(fill.Finish());
    EXPECT_EQ(Rows(*w.lstRows), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    ListFill, OvertakenFill,
    ::testing::Values(
        Overtaking{"filled afresh",
                   [](fw::Listbox& list) {
                       list.DeleteAllRows();
                       list.AddRow("other");
                   },
                   {"other"}},
        Overtaking{"filled afresh by another fill",
                   [](fw::Listbox& list) {
                       // A fill nested inside the yield empties the list, adds two rows and puts
                       // them in when it goes out of scope; the outer fill then stops.
                       fw::ListFill other(list);
                       other.Add("other 1");
                       other.Add("other 2");
                   },
                   {"other 1", "other 2"}},
        Overtaking{"emptied", [](fw::Listbox& list) { list.DeleteAllRows(); }, {}},
        Overtaking{"a row added", [](fw::Listbox& list) { list.AddRow("added"); }, {"first", "second", "added"}},
        Overtaking{"a row removed", [](fw::Listbox& list) { list.RemoveRow(0); }, {"second"}},
        Overtaking{"sorted", [](fw::Listbox& list) { list.SortBy(0, false); }, {"second", "first"}}),
    [](const ::testing::TestParamInfo<Overtaking>& info) {
        // Googletest takes only letters, digits and underscores in test names, so each blank
        // becomes an underscore: "a row added" becomes a_row_added.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

// The walk yields once per interval, not once per row: a short walk never.
TEST_F(ListFillTest, YieldsOncePerIntervalNotPerRow)
{
    struct Case {
        const char* name;
        int intervalMs;
        bool enabled;
        bool ranInTheWalk;
    };
    // Over 200 rows, a 0 ms interval yields during the walk and a one-minute interval doesn't.
    // With yielding off, nothing yields at any interval.
    const Case cases[] = {
        {"every row", 0, true, true},
        {"a minute", 60000, true, false},
        {"yielding off", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Yielding pace(c.intervalMs);
        // Overrides the enabling that Yielding did; its destructor still restores the setting from
        // before the round.
        fw::SetYieldEnabled(c.enabled);
        frmFill& w = fw::Win<frmFill>();
        bool ran = false;
        QMetaObject::invokeMethod(
            qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
        {
            fw::ListFill fill(*w.lstRows);
            // Every Add must succeed; only the pacing of yields differs between rounds.
            for (int row = 0; row < 200; ++row)
                EXPECT_TRUE(fill.Add(QString::number(row)));
            EXPECT_EQ(ran, c.ranInTheWalk);
            EXPECT_TRUE(fill.Finish());
        }
        // The fill empties the list first, so each round ends with exactly 200 rows.
        EXPECT_EQ(w.lstRows->ListCount(), 200);
        // Delivers the queued call in the rounds where the walk didn't, so it can't run during the
        // next round's walk and spoil that round's check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
    }
}

TEST_F(ListFillTest, APopupTakesRowsInOneGoAndKeepsItsChoice)
{
    frmFill& w = fw::Win<frmFill>();
    w.popRows->AddRow("first");
    w.popRows->SetListIndex(0);
    w.popupChanges = 0;
    // AddRows puts both rows in with one call. The row chosen before stays chosen with its text
    // unchanged, and Change does not fire.
    w.popRows->AddRows({"second", "third"});
    EXPECT_EQ(w.popRows->ListCount(), 3);
    EXPECT_EQ(w.popRows->List(2), "third");
    EXPECT_EQ(w.popRows->ListIndex(), 0);
    EXPECT_EQ(w.popRows->Text(), "first");
    EXPECT_EQ(w.popupChanges, 0);
}

} // namespace
