#include "shell/features.h"

#include "editing/register.h"
#include "printing/register.h"
#include "results/register.h"
#include "selection/register.h"
#include "studyaids/register.h"
#include "terms/register.h"

namespace shell {

void RegisterFeatures()
{
    selection::Register();
    editing::Register();
    results::Register();
    studyaids::Register();
    terms::Register();
    printing::Register();
}

} // namespace shell
