#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class frmMain;
namespace fw {
class TextEdit;
}
// The stores that write the whole card (Update and Save), and the fill of
// New's empty card.
namespace editing {
bool UpdateQuestion(frmMain& w);
bool SaveNewQuestion(frmMain& w);
void NewQuestion(frmMain& w);
} // namespace editing

// Whether the question card holds changes that are not stored. The card is
// being edited while any of its eight editable fields (the question, the four
// options, the answer letter, the notes, the level) differs from what is
// stored, whatever put the text there: keys, a paste by menu, shortcut or
// middle click, a cut or delete, undo or redo, a drop, the spell checker.
// The window holds it privately; the roads out of the test ask
// HasUnstoredChanges, the edit lock listens (Listen).
namespace card {

// The roads between a loaded row and the card (session/card_columns.h).
enum Road : unsigned;
// The loaded row onto the card (session/card_columns.cpp).
void FillCard(frmMain& w, Road road);

class StoredCard final {
public:
    // Told after every change that leaves the card edited (true), and once
    // when every field is back to what is stored (false).
    using Listener = std::function<void(bool edited)>;

    StoredCard() = default;
    ~StoredCard() { *alive_ = false; }
    StoredCard(const StoredCard&) = delete;
    StoredCard& operator=(const StoredCard&) = delete;

    // Follows the fields' texts from now on; once, when the controls exist.
    void Watch(frmMain& w);
    // The card of `w` tells `listener` of its changes.
    static void Listen(frmMain& w, Listener listener);

    bool Edited() const { return differing_ != 0; }

    // While one lives, what changes the fields of `w` is the card being
    // filled from the store, no edit; when the last one ends, the fields are
    // what is stored. Only the card's fillers open one: the loaded row onto
    // the card, and New's empty card. An empty fill anywhere else would
    // declare the typing stored.
    class Fill {
    public:
        ~Fill()
        {
            if (--card_.filling_ == 0)
                card_.TakeAsStored();
        }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        friend void card::FillCard(frmMain& w, Road road);
        friend void editing::NewQuestion(frmMain& w);
        explicit Fill(frmMain& w) : card_(Of(w)) { ++card_.filling_; }
        StoredCard& card_;
    };

private:
    // The fields as they stand are what is stored: said only by the stores
    // that have just written them (and by a fill from the store), so no road
    // declares typing stored without storing it.
    friend bool editing::UpdateQuestion(frmMain& w);
    friend bool editing::SaveNewQuestion(frmMain& w);
    void TakeAsStored();
    // The window's card; only the door below and the friends above reach it.
    static StoredCard& Of(frmMain& w);
    static const StoredCard& Of(const frmMain& w);
    friend bool HasUnstoredChanges(const frmMain& w);

    static constexpr std::size_t kFields = 8;
    void Changed(std::size_t field);
    void Tell(bool edited);

    std::array<fw::TextEdit*, kFields> fields_{};
    std::array<QString, kFields> stored_;
    unsigned differing_ = 0; // bit i: field i differs from stored_[i]
    int filling_ = 0;
    std::vector<Listener> listeners_;
    // The fields outlive the window's members: what they tell after this
    // card is gone is not heard.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The door the roads out of the test ask: whether the card holds changes
// that are not stored.
bool HasUnstoredChanges(const frmMain& w);

} // namespace card
