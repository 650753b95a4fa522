#pragma once
#include "framework/controls_text.h"

// The text area of the question, option and notes fields and of the
// terminology library: a text area that checks spelling as the user types. A
// window whose control list names it registers it (fw::RegisterKindOf).
class MagicSpellerTA : public fw::TextArea {
public:
    static constexpr const char* kRegisteredKind = "spell-check text area";

    // The events of its own a control table may list for it.
    struct EventSet : fw::Event {
        static constexpr fw::EventFlag<fw::signatures::Answering> MagicSpellerTA_KeyDown{fw::Events::Kind(0)};
        static constexpr fw::EventFlag<fw::signatures::Answering> MagicSpeller_ConstructContextualMenu{
            fw::Events::Kind(1)};
    };
    QStringList KindEventNames() const override
    {
        return {QStringLiteral("MagicSpellerTA_KeyDown"), QStringLiteral("MagicSpeller_ConstructContextualMenu")};
    }
};
