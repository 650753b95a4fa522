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
// The stores that write the whole card: Update and Save.
namespace editing {
bool UpdateQuestion(frmMain& w);
bool SaveNewQuestion(frmMain& w);
} // namespace editing

// Whether the question card holds changes that are not stored. The card is
// being edited while any of its eight editable fields (the question, the four
// options, the answer letter, the notes, the level) differs from what is
// stored, whatever put the text there: keys, a paste by menu, shortcut or
// middle click, a cut or delete, undo or redo, a drop, the spell checker.
namespace card {

class StoredCard {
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
    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    bool Edited() const { return differing_ != 0; }

    // While one lives, what changes the fields is the card being filled from
    // the store, no edit; when the last one ends, the fields are what is
    // stored.
    class Fill {
    public:
        explicit Fill(StoredCard& card) : card_(card) { ++card_.filling_; }
        ~Fill()
        {
            if (--card_.filling_ == 0)
                card_.TakeAsStored();
        }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        StoredCard& card_;
    };

private:
    // The fields as they stand are what is stored: said only by the stores
    // that have just written them (and by a fill from the store), so no road
    // declares typing stored without storing it.
    friend bool editing::UpdateQuestion(frmMain& w);
    friend bool editing::SaveNewQuestion(frmMain& w);
    void TakeAsStored();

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
