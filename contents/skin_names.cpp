/*
 * Returns one list of eighteen skin names, built once and handed to every caller by reference.
 */
#include "contents/skin_names.h"

const QStringList& SkinNames()
{
    // Built on the first call only; the language makes that first build thread-safe.
    static const QStringList names = {
        "Apple",        "Beach 1",      "Beach 2",  "Beach 3",        "Beach 4", "Beach 5",
        "Blue Linin",   "Bluff",        "Breakers", "Dune",           "Fire",    "Gray",
        "Brindleway 1", "Brindleway 2", "Plasma",   "Pomfret Cherry", "Sunset",  "White",
    };
    return names;
}
