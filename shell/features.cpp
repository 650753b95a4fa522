/*
 * Adds each feature folder's behaviour to its windows: frmContents::StandBesideTests first, then
 * the Register of selection, editing, results, studyaids, terms and printing in turn.
 */
#include "shell/features.h"

#include "contents/frm_contents.h"
#include "editing/register.h"
#include "printing/register.h"
#include "results/register.h"
#include "selection/register.h"
#include "studyaids/register.h"
#include "terms/register.h"

namespace shell {

void RegisterFeatures()
{
    frmContents::StandBesideTests();
    selection::Register();
    editing::Register();
    results::Register();
    studyaids::Register();
    terms::Register();
    printing::Register();
}

} // namespace shell
