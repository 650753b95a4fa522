#pragma once
#include <QString>

#include <optional>

// A score in percent as the bank stores it (the last session's, a saved
// session's, a chapter's high score): a whole number from 0 to 100, none (an
// empty text), or unreadable, where the stored text is no percentage at all
// ("-5", "2147483647", a word another program wrote). Reading it is all that
// happens: what is stored stays as it is.
class Percentage {
public:
    // What an unreadable score shows: a dash where only the figure fits, the
    // words where a line of text says it.
    static constexpr const char* kDash = "--";
    static constexpr const char* kCannotBeRead = "cannot be read";

    constexpr Percentage() = default;

    // The stored text, trimmed: a number from 0 to 100, its fraction dropped
    // as the test window's score drops it; "" is none; anything else cannot
    // be read.
    static Percentage Read(const QString& stored);
    // A score the program worked out; one outside 0..100 cannot be read.
    static Percentage Of(int percent);

    bool IsNone() const { return state_ == State::None; }
    bool IsReadable() const { return state_ == State::Readable; }
    bool IsUnreadable() const { return state_ == State::Unreadable; }
    // The whole number, when readable.
    std::optional<int> Value() const;

    // "80", "" for none, "--" when it cannot be read: for a box or column
    // that shows the figure alone.
    QString Figure() const;
    // "80", "" for none, "cannot be read": for a line that reads as words.
    QString Words() const;

    bool operator==(const Percentage&) const = default;

private:
    enum class State { None, Readable, Unreadable };
    constexpr Percentage(State state, int value) : state_(state), value_(value) {}

    State state_ = State::None;
    int value_ = 0;
};
