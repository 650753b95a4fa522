#pragma once
// The one table of the question card's columns: which column of a loaded
// question row fills which field of the card, and which roads take it. The
// display, the opening's first copy, the write-back (Update), a new
// question's insert and the copy panel's Add all read this table; a new
// column is one row here.
#include "db/question_columns.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <string_view>

namespace card {

// The roads between a loaded row and the card that a column takes.
enum Road : unsigned {
    kShown = 1u << 0,        // UpdateDisplay puts it on the card
    kFirstCopy = 1u << 1,    // the opening's first copy (before the P, V and T buttons) puts it on the card
    kUpdate = 1u << 2,       // Update compares it with the card and writes it when changed
    kNewQuestion = 1u << 3,  // Save inserts the card's text for a new question
    kPanelCopy = 1u << 4,    // the copy panel's Add inserts it (some with the panel's own value)
    kPositionMark = 1u << 5, // the position's answered mark: the card shows the marks cursor's, in lblX
};

// A field of the card, or none. The checks below compare fields by a name
// the compiler gives each one: under the null-pointer sanitizer, GCC does not
// compare the addresses of functions in constant expressions.
class CardField {
public:
    constexpr CardField() = default;
    constexpr CardField(std::string_view id, fw::TextEdit* (*get)(const frmMain&)) : id_(id), get_(get) {}

    fw::TextEdit* operator()(const frmMain& w) const { return get_(w); }
    constexpr explicit operator bool() const { return !id_.empty(); }
    constexpr bool operator==(const CardField& other) const { return id_ == other.id_; }

private:
    std::string_view id_;
    fw::TextEdit* (*get_)(const frmMain&) = nullptr;
};

template <auto kMember>
struct FieldOf {
    static fw::TextEdit* Get(const frmMain& w) { return w.*kMember; }
    // The compiler's name of this function, which names the member.
    static consteval std::string_view Id() { return __PRETTY_FUNCTION__; }
};

template <auto kMember>
inline constexpr CardField Field{FieldOf<kMember>::Id(), &FieldOf<kMember>::Get};

struct CardTable;

// A row of the card's table. Only the table makes one, and a row cannot be
// copied, so no hand-made column (a field written into another column, a
// road the table does not give) reaches the card's store.
class CardColumn {
public:
    const questions::Column column;
    const CardField field; // none: no card field shows the row's value
    const unsigned roads;

    CardColumn(const CardColumn&) = delete;
    CardColumn& operator=(const CardColumn&) = delete;

    constexpr bool Takes(Road road) const { return (roads & road) != 0; }
    QString Name() const { return column.Name(); }

private:
    friend struct CardTable;
    constexpr CardColumn(questions::Column column, CardField field, unsigned roads)
        : column(column),
          field(field),
          roads(roads)
    {}
};

inline constexpr unsigned kEveryRoad = kShown | kFirstCopy | kUpdate | kNewQuestion | kPanelCopy;
inline constexpr unsigned kMemory = kShown | kFirstCopy; // written by the picks and the clears only

struct CardTable {
    // In the order the card is filled: the option texts before the answer
    // letter, which the reveal of the correct option reads with them. No field
    // here has a change handler, and what follows the card's texts waits for
    // the whole fill (StoredCard::Fill), so no other order is relied on.
    static constexpr CardColumn kRows[] = {
        {questions::Question, Field<&frmMain::txtQuestion>, kEveryRoad},
        {questions::A, Field<&frmMain::txtA>, kEveryRoad},
        {questions::B, Field<&frmMain::txtB>, kEveryRoad},
        {questions::C, Field<&frmMain::txtC>, kEveryRoad},
        {questions::D, Field<&frmMain::txtD>, kEveryRoad},
        {questions::Answer, Field<&frmMain::txtAnswer>, kEveryRoad},
        // The panel gives the copy its destination and that chapter's and the bank's next numbers.
        {questions::Chapter, Field<&frmMain::txtChapter>, kEveryRoad},
        {questions::QNUM, Field<&frmMain::txtQNUM>, kEveryRoad},
        {questions::Call, Field<&frmMain::txtCall>, kEveryRoad},
        // Not in the first copy: the display that follows it at the opening puts it on the card.
        // The panel gives a saved session's copy, which keeps no level, its question's level.
        {questions::FF, Field<&frmMain::txtLevel>, kShown | kUpdate | kNewQuestion | kPanelCopy},
        {questions::Memo, Field<&frmMain::txtNotes>, kEveryRoad},
        {questions::X, Field<&frmMain::txtX>, kMemory},
        {questions::Elephant, Field<&frmMain::txtElephant>, kMemory},
        {questions::E, Field<&frmMain::txtE>, kMemory},
        {questions::Snoop, Field<&frmMain::txtSnoop>, kMemory},
        // A memory too, but a new question takes New's "R" and the panel's copy an "R" of its
        // own: both are unanswered. Not in the first copy, as the level.
        {questions::Remember, Field<&frmMain::txtRemember>, kShown | kNewQuestion | kPanelCopy},
        // Not for a new question: New leaves the field holding the teach text of the question shown before.
        {questions::Teach, Field<&frmMain::txtTeach>, kShown | kFirstCopy | kUpdate | kPanelCopy},
        // No insert: a new or copied question has no picture and no video. The video is written
        // only by the picture and video window, by name; Update leaves it.
        {questions::Picture, Field<&frmMain::txtImage>, kShown | kFirstCopy | kUpdate},
        {questions::Video, Field<&frmMain::txtVideo>, kShown | kFirstCopy},
        // Stored with the card from lblX into a question row; never into a saved session's copy,
        // whose mark is its save's, nor into the question the copy came from.
        {questions::XX, {}, kUpdate | kPositionMark},
    };
};

// The card's table.
inline constexpr const auto& kCardColumns = CardTable::kRows;

// The row of a column written in code: a column that is not in the table, or
// that does not take the road, does not build.
void ColumnNotInTheTableOrNotOnThatRoad();
consteval const CardColumn& Column(questions::Column wanted, Road road)
{
    for (const CardColumn& column : kCardColumns)
        if (column.column == wanted && column.Takes(road))
            return column;
    ColumnNotInTheTableOrNotOnThatRoad();
    return kCardColumns[0];
}

// Puts the current row of the loaded test on the card: every column that takes the road.
void FillCard(frmMain& w, Road road);

// A column's text as the card takes it, from the store or from its field:
// the answer letter as questions::AnswerLetter reads it ("c" is "C"), any
// other column's as it is. The display, Update's comparison with the row and
// every store of the card's text (CardValue) ask here.
QString AsRead(const CardColumn& column, const QString& text);
// A column's value on the card as every road stores it: its field's text
// trimmed, taken as AsRead takes it.
QString CardValue(const frmMain& w, const CardColumn& column);

namespace detail {

constexpr bool ColumnsAreOnce()
{
    for (const CardColumn& a : kCardColumns)
        for (const CardColumn& b : kCardColumns)
            if (&a != &b && a.column == b.column)
                return false;
    return true;
}

constexpr bool FieldsAreOnce()
{
    for (const CardColumn& a : kCardColumns)
        for (const CardColumn& b : kCardColumns)
            if (&a != &b && a.field && a.field == b.field)
                return false;
    return true;
}

constexpr bool EveryRoadHasItsField()
{
    for (const CardColumn& column : kCardColumns) {
        if (column.Takes(kPositionMark) != !column.field)
            return false;
        if (column.Takes(kPositionMark) && column.roads != (kUpdate | kPositionMark))
            return false;
    }
    return true;
}

constexpr bool FirstCopyIsPartOfTheDisplay()
{
    for (const CardColumn& column : kCardColumns)
        if (column.Takes(kFirstCopy) && !column.Takes(kShown))
            return false;
    return true;
}

constexpr bool UpdateWritesOnlyWhatTheCardShows()
{
    for (const CardColumn& column : kCardColumns)
        if (column.Takes(kUpdate) && !column.Takes(kShown) && !column.Takes(kPositionMark))
            return false;
    return true;
}

} // namespace detail

static_assert(detail::ColumnsAreOnce(), "a column is in the card's table twice");
// Two columns in one field: the display leaves the second's value there, and
// Update would write it over the first.
static_assert(detail::FieldsAreOnce(), "two columns of the card's table share one field");
static_assert(detail::EveryRoadHasItsField(),
              "a column without a card field must be the position's mark, which only Update stores");
static_assert(detail::FirstCopyIsPartOfTheDisplay(), "the opening's first copy puts a column the display does not");
// A field the display never fills still holds the question shown before (or
// nothing): Update would write that over the row.
static_assert(detail::UpdateWritesOnlyWhatTheCardShows(), "Update writes back a column the display does not show");

} // namespace card
