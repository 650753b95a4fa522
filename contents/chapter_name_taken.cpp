/*
 * Builds the text refusing a chapter name that is already taken, and works out which stored
 * spelling a typed merge or copy destination lands in. The database overload reads the stored
 * spellings, and the list overload makes the decision.
 */
#include "contents/chapter_name_taken.h"

#include "chapters/chapter_queries.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"

namespace chapters {

QString NameTakenMessage(const QString& storedName)
{
    return QStringLiteral("You have a chapter named  ") + storedName +
        QStringLiteral(" If you would like to merge these chapters, please click on the Merge Button.");
}

QString LandingChapter(db::Database& database, const QString& destination)
{
    QStringList spellings;
    if (!desktop::ReadOrTell(SpellingsOf(database, destination), spellings, QStringLiteral("The chapters")))
        return QString();
    return LandingChapter(spellings, destination);
}

QString LandingChapter(const QStringList& spellings, const QString& destination)
{
    if (spellings.isEmpty() || spellings.contains(destination))
        return destination;
    // For example, spellings {"Cardiology"} and typed "cardiology" give "Cardiology". But
    // {"Cardiology", "CARDIOLOGY"} with the same typing matches neither exactly, so the user is
    // told and the result is empty.
    if (spellings.size() == 1)
        return spellings.first();
    fw::MsgBox(QStringLiteral("There are chapters named ") + spellings.join(QStringLiteral(" and ")) +
               QStringLiteral(". Please type the destination exactly as one of them is written."));
    return QString();
}

} // namespace chapters
