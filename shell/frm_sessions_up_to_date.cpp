/*
 * Lays out the fixed, centred progress window and keeps its bar and count label in step through
 * ShowCopies, which CreateControls first calls with zero.
 */
#include "shell/frm_sessions_up_to_date.h"

#include "desktop/window_placement.h"

#include <QLocale>

#include <algorithm>
#include <limits>

FW_DEFINE_CONTROLS(frmSessionsUpToDate, FRMSESSIONSUPTODATE_CONTROLS)

void frmSessionsUpToDate::Layout()
{
    SetTitle(QStringLiteral("Zeltmark - Saved Sessions"));
    SetSize(480, 130);
    SetResizable(false);
    SetTitleButtons(true, false, false);
    desktop::CentreOnMainScreen(*this);
}

void frmSessionsUpToDate::CreateControls()
{
    lblWhat->SetText(QStringLiteral("The saved sessions of an earlier version of Zeltmark are being brought up to "
                                    "date. This is done once, the first time this version opens them."));
    ShowCopies(0, 0);
}

void frmSessionsUpToDate::ShowCopies(qint64 done, qint64 all)
{
    // The bar counts in ints; a count past that is shown in proportion.
    const qint64 scale = std::max<qint64>(1, all / std::numeric_limits<int>::max() + 1);
    // E.g. all = 5,000,000,000 gives scale = 5,000,000,000 / 2,147,483,647 + 1 = 3, so the maximum
    // is 1,666,666,666; all = 0 gives maximum 1 and value 0.
    barCopies->SetMaximum(int(std::max<qint64>(1, all / scale)));
    barCopies->SetValue(int(std::clamp<qint64>(done, 0, all) / scale));
    const QLocale numbers(QLocale::English);
    // With nothing to copy the label stays blank; English grouping shows counts as "1,234 of
    // 5,678".
    lblCount->SetText(all > 0 ? QStringLiteral("%1 of %2 saved questions")
                                    .arg(numbers.toString(std::clamp<qint64>(done, 0, all)), numbers.toString(all))
                              : QString());
}
