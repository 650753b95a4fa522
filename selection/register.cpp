#include "selection/register.h"

#include "selection/test_window_loaders.h"

namespace selection {

void Register()
{
    RegisterChapterPopup();
    RegisterMemoryDrills();
    RegisterLevelFilters();
    RegisterResume();
    RegisterMemoryClears();
}

} // namespace selection
