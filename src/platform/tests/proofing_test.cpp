#include "grammarchecker.h"
#include "spellchecker.h"
#include "spellingdialog.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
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
             "mutatis mutandis", "Parañaque City", "pacto de retro", "WITNESSETH", "per annum",
             "reclusion perpetua", "trial in absentia", "force majeure", "in fraudem legis", "pro hac vice",
             "motu proprio", "Brgy. Poblacion", "makapanumpa" })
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

TEST_F(Proofing, DialogStepsThroughSpellingThenGrammarAndAppliesTheChange)
{
    GrammarChecker grammar;
    QTextDocument document(QStringLiteral("The dgo was barking. They was at the gate."));
    SpellingDialog dialog(document, *checker, &grammar);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("dgo"));
    dialog.changeTo()->setText(QStringLiteral("dog"));
    dialog.change();
    ASSERT_TRUE(dialog.issue());
    EXPECT_EQ(dialog.issue()->kind, SpellChecker::Kind::Grammar);
    EXPECT_EQ(dialog.issueWord(), QStringLiteral("was"));
    EXPECT_EQ(dialog.contextText(), QStringLiteral("They <b>was</b> at the gate."));
    EXPECT_EQ(dialog.changeTo()->text(), QStringLiteral("were"));
    dialog.change();
    EXPECT_FALSE(dialog.hasIssue());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("The dog was barking. They were at the gate."));
}

// A signature block's "Witness | Witness" and a table's neighbouring cells are never read as a
// repeated word or as one sentence.
TEST_F(Proofing, TableCellsAndTabColumnsAreNeverReadTogether)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Witness\tWitness"));
    cursor.insertBlock();
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("The affiant"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("have signed"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Witness Witness"));
    GrammarChecker grammar;
    SpellingDialog dialog(document, *checker, &grammar);
    dialog.start();
    ASSERT_TRUE(dialog.hasIssue());
    EXPECT_EQ(dialog.issue()->kind, SpellChecker::Kind::RepeatedWord);
    EXPECT_EQ(dialog.documentSelection().first, int(document.toRawText().lastIndexOf(u" Witness")));
    dialog.ignoreOnce();
    EXPECT_FALSE(dialog.hasIssue());
}

TEST_F(Proofing, IgnoreAllPassesOverTheSameGrammarMistakeOnly)
{
    GrammarChecker grammar;
    QTextDocument document(QStringLiteral("They was here. They was there. He have it."));
    SpellingDialog dialog(document, *checker, &grammar);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("was"));
    dialog.ignoreAll();
    EXPECT_EQ(dialog.issueWord(), QStringLiteral("have"));
}

// The program's and the user's words are honoured whatever the English dictionary holds: it has
// "PHP" and "BB" in capitals, which Hunspell's own adding cannot override.
TEST_F(Proofing, OwnWordsAreHonouredWhateverTheirCase)
{
    for (const char *word :
        { "Php", "PhP", "PHP", "Bb", "WITNESSETH", "Witnesseth", "affiant's", "Brgy", "UMID" })
        EXPECT_TRUE(checker->isCorrect(QString::fromUtf8(word))) << word;

    const auto plain = SpellChecker::fromFiles(
        QStringLiteral("/usr/share/hunspell/en_US.aff"), QStringLiteral("/usr/share/hunspell/en_US.dic"));
    if (!plain)
        GTEST_SKIP() << "no American English dictionary";
    ASSERT_FALSE(plain->isCorrect(QStringLiteral("Php")));
    plain->addWords({ QStringLiteral("Php"), QStringLiteral("zorblax") });
    for (const char *word : { "Php", "PHP", "zorblax", "Zorblax", "ZORBLAX", "Zorblax's" })
        EXPECT_TRUE(plain->isCorrect(QString::fromUtf8(word))) << word;
}

TEST_F(Proofing, HyphenatedTagalogWordsAreCheckedAsOneWord)
{
    for (const char *text : { "ang pinag-iwanan ng aking ama", "ang aking kamag-anak",
             "ang pagmamay-ari ng lupa", "ang tagapag-alaga ng bata", "isa-isa", "the attorney-in-fact",
             "the co-owners", "the above-named affiant" })
        EXPECT_FALSE(flagged(*checker, text)) << text;
    const auto issue = checker->nextIssue(QStringLiteral("ang pinag-iwnan ng aking ama"), 0);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->word, QStringLiteral("pinag-iwnan"));
}

// A word in a Filipino sentence is most likely a Filipino word: the Tagalog dictionary suggests
// first, so that the preselected correction never puts an English word into a sworn statement.
TEST_F(Proofing, FilipinoSentencesGetTagalogSuggestionsFirst)
{
    struct Case {
        const char *text;
        const char *typo;
        const char *meant;
    };
    const Case cases[] = {
        { "Na aking hinanp ang nasabing dokumento sa aming bahay.", "hinanp", "hinanap" },
        { "Na ang lahat ng nakasaad dito ay pawang katotohann.", "katotohann", "katotohanan" },
        { "Na ako ay nakatira sa nasabing bahya kasama ang aking mga anak.", "bahya", "bahay" },
        { "Na ang nasabing kasunduaan ay aming nilagdaan.", "kasunduaan", "kasunduan" },
        { "Na ako ay isang mamamyan ng Pilipinas.", "mamamyan", "mamamayan" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QTextDocument document(QString::fromUtf8(c.text));
        SpellingDialog dialog(document, *checker);
        dialog.start();
        ASSERT_EQ(dialog.issueWord(), QString::fromUtf8(c.typo));
        EXPECT_EQ(dialog.changeTo()->text(), QString::fromUtf8(c.meant));
    }
    QTextDocument english(QStringLiteral("The affiant recieved the document."));
    SpellingDialog dialog(english, *checker);
    dialog.start();
    EXPECT_EQ(dialog.changeTo()->text(), QStringLiteral("received"));
}

// The item is the word; its sentence is the context, cut to the words around it when a clause of
// a deed runs on for a whole paragraph.
TEST_F(Proofing, ContextOfALongSentenceIsCutToTheWordsAroundTheIssue)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("the vendor sells ");
    text += QStringLiteral("teh lot ");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("to the vendee ");
    QTextDocument document(text.trimmed() + u'.');
    SpellingDialog dialog(document, *checker);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("teh"));
    const QString context = dialog.contextText();
    EXPECT_TRUE(context.contains(QStringLiteral("vendor sells <b>teh</b> lot to the")));
    EXPECT_TRUE(context.startsWith(u'\u2026'));
    EXPECT_TRUE(context.endsWith(u'\u2026'));
    EXPECT_LE(context.split(u' ').size(), 2 * SpellingDialog::kContextWords + 3);
}
