#include "tests/support/teardown_door.h"

#include "framework/windows.h"

// The tests' one maker of the teardown token, declared only beside the token.
namespace fw::registry {
void TeardownByTests(Window* only)
{
    if (only)
        CloseTornDown(*only, TeardownToken());
    else
        CloseAll(TeardownToken());
}
} // namespace fw::registry

namespace test_support {

void TeardownDoor::CloseAll()
{
    fw::registry::TeardownByTests(nullptr);
}

void TeardownDoor::Close(fw::Window& window)
{
    fw::registry::TeardownByTests(&window);
}

} // namespace test_support
