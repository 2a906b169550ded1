#include "clausecatalog.h"

namespace clauses {

namespace {

constexpr char kJurat[] = "(JURAT)";
constexpr char kAcknowledgment[] = "(ACKNOWLEDGMENT)";
constexpr char kVerification[] = "(VERIFICATION)";

constexpr Clause kClauses[] = {
    { ClauseTable::Jurat, "1", kJurat, &MainMenus::mnuJuratIndividual },
    { ClauseTable::Jurat, "2", kJurat, &MainMenus::mnuJuratJoints },
    { ClauseTable::Jurat, "3", kJurat, &MainMenus::mnuJuratMultiple },
    { ClauseTable::Jurat, "4", kAcknowledgment, &MainMenus::mnuAckIndividual1Party },
    { ClauseTable::Jurat, "5", kAcknowledgment, &MainMenus::mnuAckIndividuals2Party },
    { ClauseTable::Jurat, "6", kAcknowledgment, &MainMenus::mnuAckIndividualsMultiParty },
    { ClauseTable::Jurat, "7", kAcknowledgment, &MainMenus::mnuAckCorporation },
    { ClauseTable::Jurat, "8", kAcknowledgment, &MainMenus::mnuAckMixed },
    { ClauseTable::Caption, "1", "", &MainMenus::mnuCaptionSC },
    { ClauseTable::Caption, "2", "", &MainMenus::mnuCaptionCA },
    { ClauseTable::Caption, "3", "", &MainMenus::mnuCaptionRTCCivil },
    { ClauseTable::Caption, "4", "", &MainMenus::mnuCaptionRTCCrim },
    { ClauseTable::Caption, "5", "", &MainMenus::mnuCaptionMTCCivil },
    { ClauseTable::Caption, "6", "", &MainMenus::mnuCaptionMTCCrim },
    { ClauseTable::Caption, "7", "", &MainMenus::mnuCaptionMTCCCivil },
    { ClauseTable::Caption, "8", "", &MainMenus::mnuCaptionMTCCCrim },
    { ClauseTable::Verification, "1", kVerification, &MainMenus::mnuAddVerificationIndividual },
    { ClauseTable::Verification, "2", kVerification, &MainMenus::mnuVerificationCorporation },
    { ClauseTable::Verification, "3", kVerification, &MainMenus::mnuVerificationCertification },
    { ClauseTable::Verification, "4", "(CERTIFICATION OF NON-FORUM SHOPPING)", &MainMenus::mnuCertification },
    { ClauseTable::Verification, "5", "(NOTICE OF HEARING)", &MainMenus::mnuNoticeHearing },
    { ClauseTable::Verification, "6", "(EXPLANATION)", &MainMenus::mnuExplanation },
};

} // namespace

std::span<const Clause> allClauses()
{
    return kClauses;
}
std::span<const Clause> juratClauses()
{
    return allClauses().first(8);
}
std::span<const Clause> pleadingClauses()
{
    return allClauses().subspan(8);
}

void choose(const Clause &clause, ClauseChoice &choice, QString &clauseHeading)
{
    const QString number = QString::fromLatin1(clause.number);
    switch (clause.table) {
    case ClauseTable::Jurat:
        choice.JuratChoice = number;
        break;
    case ClauseTable::Caption:
        choice.CaptionChoice = number;
        return;
    case ClauseTable::Verification:
        choice.VerificationChoice = number;
        break;
    }
    clauseHeading = QString::fromLatin1(clause.heading);
}

} // namespace clauses
