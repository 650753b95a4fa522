#include "tests/support/quit_door.h"

#include "framework/dispatch.h"

// The tests' one maker of the quit token, declared only beside the token.
namespace fw {
void QuitFromTests()
{
    Quit(QuitToken());
}
} // namespace fw

namespace test_support {

void QuitDoor::Quit()
{
    fw::QuitFromTests();
}

} // namespace test_support
