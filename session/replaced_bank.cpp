/*
 * Builds the text told when the bank file was found gone, changed or replaced while the program
 * ran, and decides when a way out ends the program instead of storing the test. Every decision
 * first asks desktop::ReplacedBank::Found; when it finds nothing, the functions return false and
 * do nothing. EndInstead shows the message in a box and ends the program, while
 * LogInsteadOfStoring writes it to the log.
 */
#include "session/replaced_bank.h"

#include "db/bank_claim.h"
#include "db/failure_hook.h"
#include "desktop/replaced_bank.h"
#include "testwindow/stored_card.h"

namespace replaced_bank {

QString LostMessage(const desktop::ReplacedBank& bank, bool sessionTaken, bool typingDropped)
{
    // The bool form turns sessionTaken into the lost-test clause; it is empty when no test was
    // taken.
    return LostMessage(bank,
                       sessionTaken ? QStringLiteral("the open test could not be stored: the answers given since then "
                                                     "were not saved, nor where the test was left.")
                                    : QString(),
                       typingDropped);
}

QString LostMessage(const desktop::ReplacedBank& bank, const QString& lostTest, bool typingDropped)
{
    // Gone is checked before Changed, and the third wording is used only when neither holds.
    const QString what = bank.Gone()
        ? QStringLiteral("The question database %1 was moved or deleted from that path while the program was running")
              .arg(bank.Path())
        : bank.Changed()
        ? db::ChangedBankWords(bank.Path())
        : QStringLiteral("The question database %1 was replaced or moved while the program was running")
              .arg(bank.Path());
    // Empty lostTest closes the first sentence with a full stop; otherwise ", so " is joined to
    // lostTest, which brings its own full stop.
    const QString lost = lostTest.isEmpty() ? QStringLiteral(".") : QStringLiteral(", so ") + lostTest;
    const QString typing = typingDropped
        ? QStringLiteral(" The changes typed on the question card and not stored yet were dropped.")
        : QString();
    const QString next = bank.Gone()
        ? QStringLiteral(" The program ends now. ") + db::MovedBankRemedy(bank.Path()) + QStringLiteral(".")
        : bank.Changed()
        ? QStringLiteral(" Nothing more was written in it. The program ends now; start it again to use the file as "
                         "it is now.")
        : QStringLiteral(" Nothing was written in the file now in its place. The program ends now; start it again "
                         "to use that file.");
    return what + lost + typing + next;
}

bool EndInstead(const frmMain* w, test_window::RoadName road)
{
    using Road = test_window::RoadName;
    // Only these three roads can end the program here.
    if (road != Road::kExitButton && road != Road::kBackToHub && road != Road::kProgramEnd)
        return false;
    // With no test window, only the program's end ends it: the hub's other
    // roads through the door go on to what they tell themselves.
    if (!w && road != Road::kProgramEnd)
        return false;
    const std::optional<desktop::ReplacedBank> replaced = desktop::ReplacedBank::Found();
    if (!replaced)
        return false;
    // With w null, both flags are false, so the message names no lost test and no dropped typing.
    replaced->TellAndEnd(LostMessage(*replaced, w && w->SessionTaken(), w && card::HasUnstoredChanges(*w)));
    return true;
}

bool LogInsteadOfStoring(const QString& lostTest)
{
    const std::optional<desktop::ReplacedBank> replaced = desktop::ReplacedBank::Found();
    if (!replaced)
        return false;
    // Typing is never reported as dropped here: no card is asked.
    qCWarning(db::lcDatabase).noquote() << LostMessage(*replaced, lostTest, false);
    return true;
}

bool TellsEveryRefusedAnswer()
{
    return desktop::ReplacedBank::Found().has_value();
}

} // namespace replaced_bank
