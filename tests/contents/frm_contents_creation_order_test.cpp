// The hub holds its 84 controls in creation order, each reachable through
// the member named as the control.
#include "contents_window_fixture.h"
#include "control_kind_word.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {

// Checks three views of each control against one another: the public member, the window's list at
// index i, and lookup by name.
TEST_F(ContentsWindowTest, HoldsEveryControlInCreationOrderBehindItsMember)
{
    frmContents& w = fw::Win<frmContents>();
    // Pairs each expected name with the window's public member pointer, listed in the order the
    // controls must occupy indices 0 to 83.
    const std::vector<std::pair<const char*, fw::Control*>> inOrder = {
        {"GroupBox1", w.GroupBox1},
        {"staCount", w.staCount},
        {"lbl2", w.lbl2},
        {"cmdReset", w.cmdReset},
        {"cmdReport2", w.cmdReport2},
        {"txtN", w.txtN},
        {"grp1", w.grp1},
        {"staScores", w.staScores},
        {"staScores2", w.staScores2},
        {"chkQuestions", w.chkQuestions},
        {"lbl1", w.lbl1},
        {"cmdReLoad", w.cmdReLoad},
        {"lbl5", w.lbl5},
        {"cmdPrint", w.cmdPrint},
        {"txtChk", w.txtChk},
        {"cmbSkin", w.cmbSkin},
        {"txtSkin1", w.txtSkin1},
        {"txtSkin", w.txtSkin},
        {"txtQNUMLook", w.txtQNUMLook},
        {"txtTC", w.txtTC},
        {"txtDate", w.txtDate},
        {"txtIncorrect", w.txtIncorrect},
        {"GroupBox2", w.GroupBox2},
        {"cmdTerms", w.cmdTerms},
        {"cmdExit", w.cmdExit},
        {"GroupBox3", w.GroupBox3},
        {"PushButton1", w.PushButton1},
        {"cmdLoadChapter", w.cmdLoadChapter},
        {"cmdLoadAll", w.cmdLoadAll},
        {"PushButton2", w.PushButton2},
        {"GroupBox4", w.GroupBox4},
        {"lbl3", w.lbl3},
        {"List2", w.List2},
        {"GroupBox5", w.GroupBox5},
        {"txtChapter", w.txtChapter},
        {"lblChapter", w.lblChapter},
        {"List1", w.List1},
        {"Reset", w.Reset},
        {"txtLastScore", w.txtLastScore},
        {"lblScore", w.lblScore},
        {"lblPercent", w.lblPercent},
        {"txtK", w.txtK},
        {"cmdGet", w.cmdGet},
        {"txtCount", w.txtCount},
        {"txtTime2", w.txtTime2},
        {"txtScore", w.txtScore},
        {"txtQuestion", w.txtQuestion},
        {"txtUser", w.txtUser},
        {"StaticText2", w.StaticText2},
        {"txtTime", w.txtTime},
        {"StaticText3", w.StaticText3},
        {"txtChapterLook", w.txtChapterLook},
        {"StaticText4", w.StaticText4},
        {"txtCC", w.txtCC},
        {"StaticText5", w.StaticText5},
        {"txtXX", w.txtXX},
        {"txtCorrect", w.txtCorrect},
        {"txtCheck", w.txtCheck},
        {"txtUn", w.txtUn},
        {"cmdReview", w.cmdReview},
        {"cmdFindNew", w.cmdFindNew},
        {"grpQuillfin", w.grpQuillfin},
        {"cmdCancel", w.cmdCancel},
        {"cmdCopy", w.cmdCopy},
        {"cmdMerge", w.cmdMerge},
        {"cmdRename", w.cmdRename},
        {"cmdSave", w.cmdSave},
        {"cmdNew", w.cmdNew},
        {"lbl4", w.lbl4},
        {"lblSelect", w.lblSelect},
        {"lblSource", w.lblSource},
        {"txtNewChapter", w.txtNewChapter},
        {"lblDes", w.lblDes},
        {"txtRename", w.txtRename},
        {"cmdDelete", w.cmdDelete},
        {"cmdInput", w.cmdInput},
        {"txtDetect", w.txtDetect},
        {"txtWz", w.txtWz},
        {"Timer2", w.Timer2},
        {"cmdMistakes", w.cmdMistakes},
        {"cmdChange", w.cmdChange},
        {"cmdScene", w.cmdScene},
        {"cmdSkill", w.cmdSkill},
        {"cmdNR", w.cmdNR},
    };
    // Both the table and the window must hold 84 entries before indexing; ASSERT stops the test so
    // inOrder is never read past its end.
    ASSERT_EQ(inOrder.size(), 84u);
    ASSERT_EQ(w.ControlCount(), 84);
    for (int i = 0; i < w.ControlCount(); ++i) {
        // Labels every failure in this iteration with the control's expected name.
        SCOPED_TRACE(inOrder[static_cast<size_t>(i)].first);
        fw::Control* member = inOrder[static_cast<size_t>(i)].second;
        // A null member means the member was never bound to its control; ASSERT ends the test
        // before the pointer is dereferenced.
        ASSERT_NE(member, nullptr);
        // Position i in the window's list must be the very object the member points to, not just
        // one with the same name.
        EXPECT_EQ(w.ControlAt(i), member);
        EXPECT_EQ(member->Name(), QString::fromLatin1(inOrder[static_cast<size_t>(i)].first));
        // The control's own Index must agree with its position, e.g. GroupBox1 at 0 and cmdNR at
        // 83.
        EXPECT_EQ(member->Index(), i);
        // Lookup by name must resolve to that same object.
        EXPECT_EQ(w.Find(member->Name()), member);
    }
}

TEST_F(ContentsWindowTest, CountsControlsPerKind)
{
    frmContents& w = fw::Win<frmContents>();
    // Tallies controls by the word KindWord gives for each; QHash's operator[] starts a kind not
    // yet seen at zero.
    QHash<QString, int> counts;
    for (int i = 0; i < w.ControlCount(); ++i)
        ++counts[KindWord(w.ControlAt(i))];
    // The eight kinds sum to 84 (26+25+21+7+2+1+1+1), and comparing whole hashes makes both an
    // extra kind and a missing kind fail.
    const QHash<QString, int> expected = {
        {"push button", 26}, {"text field", 25}, {"label", 21},      {"group box", 7},
        {"list box", 2},     {"check box", 1},   {"pop-up menu", 1}, {"timer", 1},
    };
    EXPECT_EQ(counts, expected);
}

} // namespace
