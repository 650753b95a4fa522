#include "editing/register.h"

#include "editing/question_extras.h"

namespace editing {

void Register()
{
    RegisterQuestionExtras();
}

} // namespace editing
