#include "shell/features.h"

#include "printing/register.h"
#include "results/register.h"
#include "studyaids/register.h"
#include "terms/register.h"

namespace shell {

void RegisterFeatures()
{
    results::Register();
    studyaids::Register();
    terms::Register();
    printing::Register();
}

} // namespace shell
