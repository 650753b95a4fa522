// The saved sessions' panel as the screen shows it on a real X server: the
// "Time" column holds the whole time the window showed at the session's
// start, its zone included, and the chapter still shows beside it.
#include "tests/support/session_fixture.h"

#include "tests/support/user_input.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

namespace session_test {
namespace {

namespace user = test_support::user;

class SavedSessionsTime : public SessionTest, public ::testing::WithParamInterface<const char*> {};

// The ink of the row's text in a column as shown: its leftmost and rightmost
// pixels that stand out from the row's ground (the cell's right end).
std::pair<int, int> InkSpan(const QImage& shown, QRect cell)
{
    const QColor ground(shown.pixel(cell.right() - 1, cell.center().y()));
    int left = -1;
    int right = -1;
    for (int x = cell.left(); x < cell.right(); ++x)
        for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
            const QColor c(shown.pixel(x, y));
            if (std::abs(qGray(c.rgb()) - qGray(ground.rgb())) > 60) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
    return {left, right};
}

TEST_P(SavedSessionsTime, ShowsTheWholeTimeBesideTheChapter)
{
    Clock().SetLongTime(QString::fromUtf8(GetParam()));
    frmMain& w = LoadChapterByHand("Alpha");
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    ASSERT_GE(w.List2->ListCount(), 1);
    ASSERT_EQ(w.List2->Cell(0, 1), GetParam());

    auto* tree = qobject_cast<QTreeWidget*>(w.List2->Widget());
    ASSERT_NE(tree, nullptr);
    const QImage shown = user::Shown(w.List2);
    ASSERT_FALSE(shown.isNull());
    const QPoint row = user::RowCentre(w.List2, 0);
    const QRect rowRect = tree->visualItemRect(tree->topLevelItem(0)).translated(tree->viewport()->pos());
    const auto cellOf = [&](int column) {
        const int left = tree->header()->sectionViewportPosition(column) + tree->viewport()->x();
        return QRect(left, rowRect.top(), tree->columnWidth(column), rowRect.height()).intersected(shown.rect());
    };
    const auto [left, right] = InkSpan(shown, cellOf(1));
    ASSERT_GE(left, 0) << "no time shown";
    const int whole = QFontMetrics(tree->font()).horizontalAdvance(w.List2->Cell(0, 1));
    EXPECT_GE(right - left + 1, whole - 3) << "the time is cut: its ink spans " << right - left + 1 << " of " << whole;
    EXPECT_GE(InkSpan(shown, cellOf(3)).first, 0) << "the chapter is no longer shown";
    EXPECT_EQ(row.y(), rowRect.center().y());
}

INSTANTIATE_TEST_SUITE_P(Times, SavedSessionsTime,
                         ::testing::Values("14:08:27 Coordinated Universal Time", "2:08:27 PM UTC", "14:08:27"));

} // namespace
} // namespace session_test
