/*
 * Registers MagicSpellerTA under its kind name, so that a control list can create one.
 */
#include "spelling/magic_speller_ta.h"

#include "framework/control_row.h"

void RegisterMagicSpellerTAKind()
{
    fw::RegisterControlKind(QString::fromLatin1(MagicSpellerTA::kRegisteredKind),
                            [] { return std::unique_ptr<fw::Control>(new MagicSpellerTA()); });
}
