// A chapter name as the user pastes it into the hub: one line (a line break
// becomes a blank, never a second line in the list) and whole, however long.
#include "tests/support/hub_fixture.h"

#include "tests/support/user_input.h"

#include <QClipboard>
#include <QGuiApplication>

namespace hub_test {
namespace {

namespace user = test_support::user;

struct PastedName {
    const char* name;
    QString pasted;
    QString stored;
};

QString LongName()
{
    QString name;
    for (int i = 0; name.size() < 100000; ++i)
        name += QStringLiteral("Chapter %1 ").arg(i);
    return name.left(100000);
}

// By its name: the long text would fill the test's listing.
void PrintTo(const PastedName& c, std::ostream* os)
{
    *os << c.name;
}

const PastedName kNames[] = {
    {"LF", "Physio\nlogy", "Physio logy"},
    {"CRLF", "Physio\r\nlogy", "Physio logy"},
    {"CR", "Physio\rlogy", "Physio logy"},
    {"Long", LongName(), LongName()},
};

void Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    user::Key(Qt::Key_V, Qt::ControlModifier);
}

class ChapterNameInput : public TwoChapterHubTest, public ::testing::WithParamInterface<PastedName> {};

TEST_P(ChapterNameInput, ANewChapterIsStoredOnOneLineAndWhole)
{
    const PastedName& c = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::Click(hub.cmdNew);
    ASSERT_TRUE(user::HasFocus(hub.txtNewChapter));
    Paste(c.pasted);
    user::Click(hub.cmdSave);
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", c.stored}));
    EXPECT_EQ(ListRows(hub.List1), StoredChapters());
}

TEST_P(ChapterNameInput, ARenamedChapterIsStoredOnOneLineAndWhole)
{
    const PastedName& c = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Cardiology"));
    user::Click(hub.cmdInput);
    ASSERT_TRUE(user::HasFocus(hub.txtRename));
    Paste(c.pasted);
    Modal().AnswerYes();
    user::Click(hub.cmdRename);
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", c.stored}));
    EXPECT_EQ(QuestionsOf(c.stored), 2) << "the questions follow the name";
    EXPECT_EQ(ListRows(hub.List1), StoredChapters());
}

INSTANTIATE_TEST_SUITE_P(Names, ChapterNameInput, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<PastedName>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hub_test
