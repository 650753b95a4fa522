#include "selection/register.h"

namespace selection {

void Register() {}

} // namespace selection
