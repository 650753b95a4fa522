#include "editing/register.h"

namespace editing {

void Register() {}

} // namespace editing
