#pragma once
// The one table of the question card's columns: which column of a loaded
// question row fills which field of the card, and which roads take it. The
// display, the opening's first copy, the write-back (Update), a new
// question's insert and the copy panel's Add all read this table; a new
// column is one row here.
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

struct CardColumn {
    const char* name;
    CardField field; // none: no card field shows the row's value
    unsigned roads;

    constexpr bool Takes(Road road) const { return (roads & road) != 0; }
    QString Name() const { return QString::fromLatin1(name); }
};

inline constexpr unsigned kEveryRoad = kShown | kFirstCopy | kUpdate | kNewQuestion | kPanelCopy;
inline constexpr unsigned kMemory = kShown | kFirstCopy; // written by the picks and the clears only

// In the order the card is filled: the option texts before the answer
// letter, which the reveal of the correct option reads with them. No field
// here has a change handler, so no other order is relied on.
inline constexpr CardColumn kCardColumns[] = {
    {"Question", Field<&frmMain::txtQuestion>, kEveryRoad},
    {"A", Field<&frmMain::txtA>, kEveryRoad},
    {"B", Field<&frmMain::txtB>, kEveryRoad},
    {"C", Field<&frmMain::txtC>, kEveryRoad},
    {"D", Field<&frmMain::txtD>, kEveryRoad},
    {"Answer", Field<&frmMain::txtAnswer>, kEveryRoad},
    // The panel gives the copy its destination and that chapter's and the bank's next numbers.
    {"Chapter", Field<&frmMain::txtChapter>, kEveryRoad},
    {"QNUM", Field<&frmMain::txtQNUM>, kEveryRoad},
    {"Call", Field<&frmMain::txtCall>, kEveryRoad},
    // Not in the first copy: the display that follows it at the opening puts it on the card.
    // The panel gives a saved session's copy, which keeps no level, its question's level.
    {"FF", Field<&frmMain::txtLevel>, kShown | kUpdate | kNewQuestion | kPanelCopy},
    {"Memo", Field<&frmMain::txtNotes>, kEveryRoad},
    {"X", Field<&frmMain::txtX>, kMemory},
    {"Elephant", Field<&frmMain::txtElephant>, kMemory},
    {"E", Field<&frmMain::txtE>, kMemory},
    {"Snoop", Field<&frmMain::txtSnoop>, kMemory},
    // A memory too, but a new question takes New's "R" and the panel's copy an "R" of its
    // own: both are unanswered. Not in the first copy, as the level.
    {"Remember", Field<&frmMain::txtRemember>, kShown | kNewQuestion | kPanelCopy},
    // Not for a new question: New leaves the field holding the teach text of the question shown before.
    {"Teach", Field<&frmMain::txtTeach>, kShown | kFirstCopy | kUpdate | kPanelCopy},
    // No insert: a new or copied question has no picture and no video. The video is written
    // only by the picture and video window, by name; Update leaves it.
    {"Picture", Field<&frmMain::txtImage>, kShown | kFirstCopy | kUpdate},
    {"Video", Field<&frmMain::txtVideo>, kShown | kFirstCopy},
    // Stored with the card from lblX; never into the question a saved session's copy came from.
    {"XX", {}, kUpdate | kPositionMark},
};

// The row of a column written in code: a name that is not in the table, or a
// column that does not take the road, does not build.
void ColumnNotInTheTableOrNotOnThatRoad();
consteval const CardColumn& Column(std::string_view name, Road road)
{
    for (const CardColumn& column : kCardColumns)
        if (name == column.name && column.Takes(road))
            return column;
    ColumnNotInTheTableOrNotOnThatRoad();
    return kCardColumns[0];
}

// The row of a column read from elsewhere (letter case ignored); nullptr when none.
const CardColumn* FindColumn(const QString& name);

// Puts the current row of the loaded test on the card: every column that takes the road.
void FillCard(frmMain& w, Road road);

namespace detail {

constexpr bool SameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

constexpr bool NamesAreOnce()
{
    for (const CardColumn& a : kCardColumns)
        for (const CardColumn& b : kCardColumns)
            if (&a != &b && SameName(a.name, b.name))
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

static_assert(detail::NamesAreOnce(), "a column is in the card's table twice");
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
