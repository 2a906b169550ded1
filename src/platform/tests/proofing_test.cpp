#include "grammarchecker.h"
#include "spellchecker.h"
#include "spellingdialog.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Proofing : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        checker = SpellChecker::load(personalWords());
        if (!checker)
            GTEST_SKIP() << "no Hunspell dictionary installed";
    }
    QString personalWords() const { return folder.filePath(QStringLiteral("words/personal-words.txt")); }

    QTemporaryDir folder;
    std::unique_ptr<SpellChecker> checker;
};

bool flagged(const SpellChecker &checker, const char *text)
{
    return checker.nextIssue(QString::fromUtf8(text), 0).has_value();
}

} // namespace

// A Philippine affidavit mixes English, Filipino, places and legal Latin: only real slips count.
TEST_F(Proofing, FilipinoWordsPlacesAndLegalLatinAreNotFlagged)
{
    for (const char *text : { "Juan dela Cruz of Barangay San Isidro, Maynila", "ang bahay ng aking ama",
             "sa buwan ng Hunyo", "Ginoo at Ginang", "guardian ad litem", "res judicata", "habeas corpus",
             "mutatis mutandis", "Parañaque City", "pacto de retro" })
        EXPECT_FALSE(flagged(*checker, text)) << text;
    for (const char *text : { "the affiant recieved it", "the lessee shal pay" })
        EXPECT_TRUE(flagged(*checker, text)) << text;
}

TEST_F(Proofing, AddToDictionaryIsKeptForTheNextRun)
{
    QTextDocument document(QStringLiteral("Zorblax signed. Zorblax paid."));
    SpellingDialog dialog(document, *checker);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("Zorblax"));
    dialog.addToDictionary();
    EXPECT_FALSE(dialog.hasIssue()) << "the second occurrence is known now too";

    const auto nextRun = SpellChecker::load(personalWords());
    ASSERT_TRUE(nextRun);
    EXPECT_TRUE(nextRun->isCorrect(QStringLiteral("Zorblax")));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Zorblax signed. Zorblax paid."));
}

TEST_F(Proofing, IssueIsShownInItsSentenceAndSelectedInTheDocument)
{
    const QString text = QStringLiteral("The vendor sold it. The buyer paid teh price. We signed teh deed.");
    QTextDocument document(text);
    SpellingDialog dialog(document, *checker);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("teh"));
    EXPECT_EQ(dialog.documentSelection(), std::make_pair(int(text.indexOf(u"teh")), 3));
    EXPECT_EQ(dialog.contextText(), QStringLiteral("The buyer paid <b>teh</b> price."));
    dialog.ignoreOnce();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("teh"));
    EXPECT_EQ(dialog.documentSelection(), std::make_pair(int(text.lastIndexOf(u"teh")), 3));
    EXPECT_EQ(dialog.contextText(), QStringLiteral("We signed <b>teh</b> deed."));
}

TEST(GrammarChecker, SplitsSentencesWithoutTheirListNumbers)
{
    const QString text = QStringLiteral("1. That I am of age. (b) He paid.\u2029WITNESSETH:\u2029a. the end");
    QStringList pieces;
    for (const auto &span : GrammarChecker::sentences(text))
        pieces << text.mid(span.start, span.length);
    EXPECT_EQ(pieces, (QStringList { "That I am of age.", "He paid.", "WITNESSETH:", "the end" }));
}

TEST_F(Proofing, GrammarFaultsInEnglishSentencesAreReportedWithTheirWords)
{
    const auto grammar = GrammarChecker::load();
    if (!grammar)
        GTEST_SKIP() << "link-grammar's English dictionary is not installed";
    const auto isEnglish = [this](const QString &word) { return checker->isEnglish(word); };
    const QString text
        = QStringLiteral("The lessee shall pay the rent on the first day of each month. "
                         "The dog are barking at the gate. The vendor go to the office daily.");
    const auto first = grammar->nextIssue(text, 0, isEnglish);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, SpellChecker::Kind::Grammar);
    EXPECT_EQ(first->word, QStringLiteral("The dog are barking at the gate."));
    EXPECT_FALSE(first->unfitting.isEmpty());
    const auto second = grammar->nextIssue(text, first->start + first->length, isEnglish);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->word, QStringLiteral("The vendor go to the office daily."));
    EXPECT_FALSE(grammar->nextIssue(text, 0, isEnglish, { first->word, second->word }));

    // Sentences it cannot judge fairly are passed over: blanks, capitals, Filipino.
    for (const char *passed : { "The dog are ______ at the gate.", "THE DOG ARE BARKING AT THE GATE.",
             "Ang aso ay tumatahol sa may tarangkahan ng bahay." })
        EXPECT_FALSE(grammar->nextIssue(QString::fromUtf8(passed), 0, isEnglish)) << passed;
}

TEST_F(Proofing, DialogStepsThroughSpellingThenGrammarAndAppliesTheChange)
{
    const auto grammar = GrammarChecker::load();
    if (!grammar)
        GTEST_SKIP() << "link-grammar's English dictionary is not installed";
    QTextDocument document(QStringLiteral("The dgo are barking at the gate."));
    SpellingDialog dialog(document, *checker, grammar.get());
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("dgo"));
    dialog.changeTo()->setText(QStringLiteral("dog"));
    dialog.change();
    ASSERT_TRUE(dialog.issue());
    EXPECT_EQ(dialog.issue()->kind, SpellChecker::Kind::Grammar);
    dialog.changeTo()->setText(QStringLiteral("The dog is barking at the gate."));
    dialog.change();
    EXPECT_FALSE(dialog.hasIssue());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("The dog is barking at the gate."));
}
