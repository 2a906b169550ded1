#include "clausecatalog.h"

namespace clauses {

namespace {

constexpr char kJurat[] = "(JURAT)";
constexpr char kAcknowledgment[] = "(ACKNOWLEDGMENT)";
constexpr char kVerification[] = "(VERIFICATION)";

constexpr Clause kClauses[] = {
    { ClauseTable::Jurat, "1", kJurat, "mnuJuratIndividual" },
    { ClauseTable::Jurat, "2", kJurat, "mnuJuratJoints" },
    { ClauseTable::Jurat, "3", kJurat, "mnuJuratMultiple" },
    { ClauseTable::Jurat, "4", kAcknowledgment, "mnuAckIndividual1Party" },
    { ClauseTable::Jurat, "5", kAcknowledgment, "mnuAckIndividuals2Party" },
    { ClauseTable::Jurat, "6", kAcknowledgment, "mnuAckIndividualsMultiParty" },
    { ClauseTable::Jurat, "7", kAcknowledgment, "mnuAckCorporation" },
    { ClauseTable::Jurat, "8", kAcknowledgment, "mnuAckMixed" },
    { ClauseTable::Caption, "1", "", "mnuCaptionSC" },
    { ClauseTable::Caption, "2", "", "mnuCaptionCA" },
    { ClauseTable::Caption, "3", "", "mnuCaptionRTCCivil" },
    { ClauseTable::Caption, "4", "", "mnuCaptionRTCCrim" },
    { ClauseTable::Caption, "5", "", "mnuCaptionMTCCivil" },
    { ClauseTable::Caption, "6", "", "mnuCaptionMTCCrim" },
    { ClauseTable::Caption, "7", "", "mnuCaptionMTCCCivil" },
    { ClauseTable::Caption, "8", "", "mnuCaptionMTCCCrim" },
    { ClauseTable::Verification, "1", kVerification, "mnuAddVerificationIndividual" },
    { ClauseTable::Verification, "2", kVerification, "mnuVerificationCorporation" },
    { ClauseTable::Verification, "3", kVerification, "mnuVerificationCertification" },
    { ClauseTable::Verification, "4", "(CERTIFICATION OF NON-FORUM SHOPPING)", "mnuCertification" },
    { ClauseTable::Verification, "5", "(NOTICE OF HEARING)", "mnuNoticeHearing" },
    { ClauseTable::Verification, "6", "(EXPLANATION)", "mnuExplanation" },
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
