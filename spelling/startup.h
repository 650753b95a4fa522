#pragma once
#include <QString>

namespace MagicSpeller {

// Where the program ships its dictionary:
// <application folder>/base dictionary/MagicSpeller SCOWL-6 base dict.
QString shippedDictionaryFile();

// The start-up window's opening step: opens the shipped dictionary when the
// folder "base dictionary" exists (silently skipping it otherwise), then
// offers at most 5 suggestions per word.
void openDictionaryAtStartUp();

} // namespace MagicSpeller
