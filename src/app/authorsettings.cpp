#include "authorsettings.h"

namespace authorsettings {

QString authorName()
{
    return QStringLiteral("Atty. Corvane");
}
QString email()
{
    return QStringLiteral("corvane@example.org");
}
QString panelNotice()
{
    return QStringLiteral(" Quillory PRO by Atty. Corvane ");
}
QString webSiteCaption()
{
    return QStringLiteral("Visit the Quillory web site");
}
QString webSiteUrl()
{
    return QStringLiteral("https://quillory.example.org/");
}
QString socialCaption()
{
    return QStringLiteral("Follow Atty. Corvane");
}
QString socialUrl()
{
    return QStringLiteral("https://social.example.org/corvane");
}

} // namespace authorsettings
