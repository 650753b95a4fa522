// List rows as drawn on a real X server: the text of every row, chosen or
// not, whoever paints the row's ground, is drawn in an ink readable there.
#include "framework/controls.h"
#include "framework/graphics.h"
#include "framework/readable_ink.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QAbstractItemView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMINK_CONTROLS(X) \
    X(fw::Listbox, lstPainted, window, "", 10, 10, 200, 120, (), CellTextPaint, CellBackgroundPaint) \
    X(fw::Listbox, lstPlain, window, "", 220, 10, 200, 120, ())
// clang-format on

// The painted list asks for white text everywhere, on dark rows and on a
// light grey chosen row, as a skin does.
const QColor kRow(50, 50, 50), kChosen(182, 184, 186), kAsked(255, 255, 255);

class frmInk : public fw::Window {
public:
    static constexpr const char* kClassName = "frmInk";
    FW_CONTROL_MEMBERS(frmInk, FRMINK_CONTROLS)

protected:
    void Layout() override { SetSize(430, 140); }
    void CreateControls() override
    {
        for (fw::Listbox* list : {lstPainted, lstPlain})
            for (const char* w : {"Anatomy", "Cardiology", "Pharmacology"})
                list->AddRow(QString::fromLatin1(w));
        lstPlain->SetTextColor(QColor(120, 120, 120)); // too pale on white
    }
};

FW_DEFINE_CONTROLS(frmInk, FRMINK_CONTROLS)

bool frmInk::lstPainted_CellTextPaint(fw::EventArgs& e)
{
    e.g->SetForeColor(kAsked);
    return false;
}

bool frmInk::lstPainted_CellBackgroundPaint(fw::EventArgs& e)
{
    e.g->SetForeColor(e.row == lstPainted->ListIndex() ? kChosen : kRow);
    e.g->FillRect(0, 0, lstPainted->Width(), lstPainted->Height());
    return true;
}

// The row as drawn: its ground (the colour at its right end, where no text
// reaches) and the pixel standing out most from it (a glyph's core).
struct DrawnRow {
    QColor ground, ink;
};

DrawnRow Drawn(fw::Listbox* list, int row)
{
    auto* tree = static_cast<QTreeWidget*>(list->Widget());
    const QImage shot = tree->viewport()->grab().toImage();
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    DrawnRow drawn{QColor(shot.pixel(rect.right() - 3, rect.center().y())), {}};
    double best = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x < rect.left() + 100; ++x) {
            const QColor c(shot.pixel(x, y));
            if (fw::ContrastRatio(c, drawn.ground) > best) {
                best = fw::ContrastRatio(c, drawn.ground);
                drawn.ink = c;
            }
        }
    return drawn;
}

class ListInk : public test_support::FrameworkWindowTest {};

namespace user = test_support::user;

TEST_F(ListInk, EveryRowIsDrawnInAnInkReadableOnItsGround)
{
    frmInk& w = fw::Win<frmInk>();
    ASSERT_TRUE(user::Activate(w));
    user::ClickRow(w.lstPainted, 1);
    user::ClickRow(w.lstPlain, 1);
    ASSERT_EQ(w.lstPainted->ListIndex(), 1);
    ASSERT_EQ(w.lstPlain->ListIndex(), 1);
    user::Settle(50);

    struct Case {
        fw::Listbox* list;
        int row;
        QColor ground, ink; // invalid: whatever the style draws
    };
    const Case cases[] = {
        {w.lstPainted, 0, kRow, kAsked},                  // white stays on a dark row
        {w.lstPainted, 1, kChosen, QColor(0, 0, 0)},      // black on the light chosen row
        {w.lstPlain, 0, QColor(255, 255, 255), QColor(0, 0, 0)}, // a pale grey turns black
        {w.lstPlain, 1, {}, {}},                          // the system highlight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->Name().toStdString() + " row " + std::to_string(c.row));
        const DrawnRow drawn = Drawn(c.list, c.row);
        if (c.ground.isValid()) {
            EXPECT_EQ(drawn.ground, c.ground);
            EXPECT_EQ(drawn.ink, c.ink);
        }
        EXPECT_GE(fw::ContrastRatio(drawn.ink, drawn.ground), fw::kReadableContrast)
            << drawn.ink.name().toStdString() << " on " << drawn.ground.name().toStdString();
    }
}

} // namespace
