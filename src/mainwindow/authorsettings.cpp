#include "authorsettings.h"

namespace authorsettings {

QString authorName()
{
    return QStringLiteral("Marisol D. Corvane");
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

QStringList contactLines()
{
    return {
        QStringLiteral("Tel. No.: (02) 8555-0142"),
        QStringLiteral("Mobile: 0917-555-0186"),
        QStringLiteral("Mobile: 0998-555-0123"),
        QStringLiteral("Corvane Law Office, Makati City"),
        QStringLiteral("College of Law, University of Laguna"),
        QStringLiteral("P.O. Box 2417, Makati City"),
    };
}
QString webSiteAddressCaption()
{
    return QStringLiteral("quillory.example.org");
}
QString socialNetworkName()
{
    return QStringLiteral("Barkada");
}
QString socialPageCaption()
{
    return QStringLiteral("Marisol D. Corvane");
}

QString biography()
{
    return QStringLiteral(
        "Atty. Marisol D. Corvane practises corporate, labor and property law in Makati City and teaches "
        "legal forms and pleading at the College of Law of the University of Laguna. She began Quillory "
        "as a binder of forms for her students and the young lawyers of her office, and kept adding to it "
        "through twenty years of practice: deeds and contracts that closed real transactions, pleadings "
        "and motions that were filed in real courts, and the jurats, acknowledgments and verifications "
        "that every notary needs at hand. Every form in the library has been checked against the Civil "
        "Code, the Rules of Court and the 2004 Rules on Notarial Practice.");
}
QString selfTaughtLine()
{
    return QStringLiteral("Written by a lawyer who taught herself to program.");
}
QString ownershipNotice()
{
    return QStringLiteral(
        "Quillory PRO and its library of forms are the property of Atty. Marisol D. Corvane. "
        "All rights reserved.");
}

} // namespace authorsettings
