#include "contents/chapter_name_taken.h"

namespace chapters {

QString NameTakenMessage(const QString& storedName)
{
    return QStringLiteral("You have a chapter named  ") + storedName +
        QStringLiteral(" If you would like to merge these chapters, please click on the Merge Button.");
}

} // namespace chapters
