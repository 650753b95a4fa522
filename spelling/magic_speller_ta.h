#pragma once
#include "framework/controls_text.h"
#include "spelling/magic_speller.h"

#include <vector>

// The text area of the question, option and notes fields and of the
// terminology library: a text area that checks spelling as the user types. A
// window whose control list names it registers it (fw::RegisterKindOf).
//
// It handles its own Open, KeyDown, SelChange and contextual menu events and
// raises these instead to the window that owns it.
class MagicSpellerTA : public fw::TextArea {
public:
    static constexpr const char* kRegisteredKind = "spell-check text area";

    // The events of its own a control table may list for it.
    struct EventSet : fw::Event {
        static constexpr fw::EventFlag<fw::signatures::Answering> MagicSpellerTA_KeyDown{fw::Events::Kind(0)};
        static constexpr fw::EventFlag<fw::signatures::Answering> MagicSpeller_ConstructContextualMenu{
            fw::Events::Kind(1)};
        static constexpr fw::EventFlag<fw::signatures::Answering> MagicSpeller_ContextualMenuAction{
            fw::Events::Kind(2)};
        static constexpr fw::EventFlag<fw::signatures::Plain> MagicSpellerTA_SelChange{fw::Events::Kind(3)};
        static constexpr fw::EventFlag<fw::signatures::Plain> MagicSpellerTA_Open{fw::Events::Kind(4)};
    };
    QStringList KindEventNames() const override
    {
        return {QStringLiteral("MagicSpellerTA_KeyDown"), QStringLiteral("MagicSpeller_ConstructContextualMenu"),
                QStringLiteral("MagicSpeller_ContextualMenuAction"), QStringLiteral("MagicSpellerTA_SelChange"),
                QStringLiteral("MagicSpellerTA_Open")};
    }

    ~MagicSpellerTA() override;

protected:
    bool HandlesItself(const QString& event) const override;
    bool Handle(const QString& event, fw::EventArgs& args) override;

private:
    void Event_Open();
    void Event_KeyDown(const fw::EventArgs& args);
    void Event_SelChange();
    void Event_ConstructContextualMenu(fw::EventArgs& args);
    void CheckAtCaret();

    QString theLastKey;
    int prevSelPos = 0;
    bool examining_ = false;
    // The spelling items of the menu last built, by their place in it.
    struct SpellingItem {
        int index;
        QString text;
        MagicSpeller::MenuChoice choice;
    };
    std::vector<SpellingItem> menuItems_;
};
