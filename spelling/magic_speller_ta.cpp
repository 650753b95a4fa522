#include "spelling/magic_speller_ta.h"

#include "framework/control_row.h"

void RegisterMagicSpellerTAKind()
{
    fw::RegisterControlKind(QStringLiteral("spell-check text area"),
                            [] { return std::unique_ptr<fw::Control>(new MagicSpellerTA()); });
}
