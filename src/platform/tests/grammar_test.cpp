#include "grammarchecker.h"
#include "proofingtext.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

// A grammar check earns a user's trust by being right when it speaks: on correct legal English
// it keeps quiet, and on the slips lawyers make it marks the word where the error is.
namespace {

// Correct sentences of the kind a Philippine form holds, with the traps a pattern falls into:
// compound subjects, "that that", "had had", "an heir", "a usufruct", subjunctives, "Informations"
// (the charge sheets), a roman numeral "I", inverted and conditional clauses.
const char *const kCorrect[] = {
    "This power of attorney shall remain in force until revoked in writing.",
    "The parties hereto agree to submit any dispute to the courts of Makati City.",
    "That I am of legal age, single, and a resident of Quezon City.",
    "An heir may waive his share in the estate by a public instrument.",
    "The vendor warrants that the property is free from all liens and encumbrances.",
    "Each of the heirs is entitled to an equal share of the estate.",
    "IN WITNESS WHEREOF, I have hereunto set my hand this 5th day of May 2024 at Manila.",
    "The lessee shall pay a monthly rental of Php 20,000.00 within the first five days of each month.",
    "If the lessee fails to pay the rent, he shall vacate the premises within thirty days.",
    "The undersigned affiant, after having been duly sworn, deposes and says that the statements are true.",
    "A usufruct over the property is hereby constituted in favor of the donee, a one-year lease excepted.",
    "The mortgagor and the mortgagee have agreed on an hourly rate for the appraiser.",
    "The court held that that provision of the contract was void.",
    "The employer had had no notice of the claim before the complaint was filed.",
    "The rent, however, shall be paid in advance on or before the fifth day of the month.",
    "Should the vendee have any objection, he shall inform the vendor in writing.",
    "The Informations were filed before the Regional Trial Court of Pasig City.",
    "It is required that the lessee pay the association dues on time.",
    "The heirs of the deceased are the petitioners in this case.",
    "Article I is amended to read as follows, and an SEC registration is attached.",
};

struct Planted {
    const char *sentence;
    const char *marked; // the words the check should mark
};

// The slips of the kinds named by lawyers who tried the check, each planted once.
const Planted kPlanted[] = {
    { "The affiant have personally appeared before the notary public.", "have" },
    { "The parties hereto agrees to submit the dispute to arbitration.", "agrees" },
    { "Each of the heirs are entitled to an equal share of the estate.", "are" },
    { "The lessee shall pay a advance rental of two months.", "a" },
    { "The vendor is an corporation duly organized under Philippine law.", "an" },
    { "The buyer would of paid the balance had the title been delivered.", "of" },
    { "The complainant submitted the informations required by the office.", "informations" },
    { "The vendor shall deliver the the certificate of title to the vendee.", " the" },
    { "The lessee paid the rent on time, however the lessor refused to issue a receipt.", ", however" },
    { "The debtor failed to pay the loan, he is now liable for damages.", ", he" },
    { "They was present at the signing of the contract.", "was" },
    { "He have no other property except the parcel of land described above.", "have" },
    { "The mortgagor are bound to insure the mortgaged property.", "are" },
    { "The vendees is not liable for hidden defects of the thing sold.", "is" },
    { "The corporation could of avoided the penalty by filing on time.", "of" },
    { "This is a original copy of the deed of absolute sale.", "a" },
    { "The witnesses was present when the testator signed the will.", "was" },
    { "The lessee, together with his family, are required to vacate the premises.", "are" },
    { "Neither the vendor nor the vendee were present at the signing.", "were" },
    { "The lessee shall pay the rent the lessor shall issue a receipt.", "the" },
};

struct Result {
    std::optional<SpellChecker::Issue> issue;
    QString marked;
};

// The whole check, as the dialog asks it: spelling (with repeated words) and grammar, the nearer
// first.
struct WholeCheck : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        speller = SpellChecker::load(folder.filePath(QStringLiteral("personal-words.txt")));
        if (!speller)
            GTEST_SKIP() << "no Hunspell dictionary installed";
    }

    Result judge(const char *sentence) const
    {
        const QString text = QString::fromUtf8(sentence);
        auto spelling = speller->nextIssue(text, 0);
        auto found = grammar.nextIssue(text, 0);
        if (!found || (spelling && spelling->start < found->start + found->length))
            found = spelling;
        Result result { found, QString() };
        if (result.issue)
            result.marked = text.mid(result.issue->start, result.issue->length);
        return result;
    }

    QTemporaryDir folder;
    std::unique_ptr<SpellChecker> speller;
    GrammarChecker grammar;
};

} // namespace

TEST_F(WholeCheck, KeepsQuietOnCorrectLegalSentences)
{
    QStringList falseAlarms;
    for (const char *sentence : kCorrect) {
        const Result result = judge(sentence);
        if (result.issue)
            falseAlarms << QString::fromUtf8(sentence) + QStringLiteral(" -> ") + result.marked;
    }
    std::cout << "false alarms on " << std::size(kCorrect) << " correct sentences: " << falseAlarms.size()
              << '\n'
              << falseAlarms.join(u'\n').toStdString() << '\n';
    EXPECT_LE(falseAlarms.size(), 1) << falseAlarms.join(u'\n').toStdString();
}

TEST_F(WholeCheck, FindsPlantedErrorsAndMarksTheWordWhereTheErrorIs)
{
    int found = 0;
    QStringList missed;
    for (const Planted &planted : kPlanted) {
        const Result result = judge(planted.sentence);
        if (result.issue && result.marked == QString::fromUtf8(planted.marked)) {
            ++found;
            if (result.issue->kind == SpellChecker::Kind::Grammar) {
                EXPECT_FALSE(result.issue->reason.isEmpty()) << planted.sentence;
                EXPECT_FALSE(result.issue->corrections.isEmpty()) << planted.sentence;
            }
        } else {
            missed << QString::fromUtf8(planted.sentence) + QStringLiteral(" -> ") + result.marked;
        }
    }
    std::cout << "planted errors found: " << found << " of " << std::size(kPlanted) << "; missed:\n"
              << missed.join(u'\n').toStdString() << '\n';
    EXPECT_GE(found, 12) << missed.join(u'\n').toStdString();
}

TEST(GrammarChecker, CorrectionMendsTheMarkedWords)
{
    struct Case {
        const char *sentence;
        const char *mended;
    };
    const Case cases[] = {
        { "The affiant have appeared.", "The affiant has appeared." },
        { "They was present.", "They were present." },
        { "He would of known.", "He would have known." },
        { "She paid a advance rental.", "She paid an advance rental." },
        { "The debtor failed to pay, he is liable.", "The debtor failed to pay; he is liable." },
        { "I has the original title.", "I have the original title." },
    };
    GrammarChecker grammar;
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.sentence);
        const auto issue = grammar.nextIssue(text, 0);
        ASSERT_TRUE(issue) << c.sentence;
        text.replace(issue->start, issue->length, issue->corrections.value(0));
        EXPECT_EQ(text, QString::fromUtf8(c.mended));
    }
}

// Never one sentence across table cells or tab columns, never the inserted standard clause, never
// a heading in capitals or a sentence in Filipino.
TEST(GrammarChecker, PassesOverWhatItCannotJudgeFairly)
{
    GrammarChecker grammar;
    const QString cells = QStringLiteral("\ufdd0The vendor\u2029\ufdd0have signed\ufdd1");
    EXPECT_FALSE(grammar.nextIssue(cells, 0));
    EXPECT_FALSE(grammar.nextIssue(QStringLiteral("Signed by the affiant\thave read"), 0));
    EXPECT_FALSE(grammar.nextIssue(QStringLiteral("THE AFFIANT HAVE APPEARED."), 0));
    EXPECT_FALSE(
        grammar.nextIssue(QStringLiteral("Ang nasabing affiant ay a nagsabi na siya ay may a anak."), 0));
    EXPECT_FALSE(grammar.nextIssue(QStringLiteral("______________________________"), 0));

    const QString clause
        = QStringLiteral("BEFORE ME, a notary public, personally appeared ____________ and he have "
                         "exhibited to me competent evidence of identity.");
    grammar.setStandardTexts({ QStringLiteral("REPUBLIC OF THE PHILIPPINES )\n") + clause });
    QString document = QStringLiteral("The vendor sold the lot.\u2029") + clause;
    document.replace(QStringLiteral("____________"), QStringLiteral("JUAN DELA CRUZ"));
    EXPECT_FALSE(grammar.nextIssue(document, 0)) << "the inserted clause, its blank filled in";
    document += QStringLiteral("\u2029They was there.");
    const auto issue = grammar.nextIssue(document, 0);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->word, QStringLiteral("was"));
}

TEST(ProofingText, SplitsSentencesAtStopsCellsAndTabsButNotAfterTitles)
{
    const QString text
        = QStringLiteral("1. That I am of age. (b) He paid Atty. Reyes under TCT No. 123. "
                         "Juan A. Cruz signed.\u2029WITNESSETH:\u2029a. the end\tWitness\ufdd0Witness");
    QStringList pieces;
    for (const auto &span : proofingtext::sentences(text))
        pieces << text.mid(span.start, span.length);
    EXPECT_EQ(pieces,
        (QStringList { "That I am of age.", "He paid Atty. Reyes under TCT No. 123.", "Juan A. Cruz signed.",
            "WITNESSETH:", "the end", "Witness", "Witness" }));
}

TEST(ProofingText, TellsFilipinoSentencesFromEnglishOnes)
{
    using proofingtext::Language;
    EXPECT_EQ(
        proofingtext::languageOf(QStringLiteral("Na ako ay nasa hustong gulang at naninirahan sa Maynila.")),
        Language::Tagalog);
    EXPECT_EQ(proofingtext::languageOf(QStringLiteral("That I am of legal age and a resident of Manila.")),
        Language::English);
    EXPECT_EQ(proofingtext::languageOf(QStringLiteral("WITNESSETH")), Language::English);
}

// link-grammar speaks only where the rules cannot see the subject and only one singular verb lets
// the sentence link; a plural subject, a singular verb and unknown words keep it quiet.
TEST(GrammarChecker, LinkGrammarMarksAPluralVerbOnlyWhereItIsSure)
{
    struct Case {
        const char *sentence;
        const char *marked; // empty: nothing to say
        const char *correction;
    };
    const Case cases[] = {
        { "The lessee, together with his family, are required to vacate the premises.", "are", "is" },
        { "The buyer, together with his wife, have signed the deed.", "have", "has" },
        { "The vendor and the vendee, together with their witnesses, are present.", "", "" },
        { "The lessee, together with his family, is required to vacate the premises.", "", "" },
        { "A claim, exclusive of interest and costs, is a small claims case.", "", "" },
        { "The offense is not punishable by reclusion perpetua or by a fine.", "", "" },
    };
    GrammarChecker grammar;
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.sentence);
        const auto issue = grammar.nextIssue(text, 0);
        if (*c.marked == '\0') {
            EXPECT_FALSE(issue) << c.sentence << " -> " << (issue ? issue->word.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(issue) << c.sentence;
        EXPECT_EQ(issue->word, QString::fromUtf8(c.marked)) << c.sentence;
        EXPECT_EQ(issue->corrections, QStringList { QString::fromUtf8(c.correction) }) << c.sentence;
    }
}
