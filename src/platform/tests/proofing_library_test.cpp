#include "grammarchecker.h"
#include "librarysource.h"
#include "proofingtext.h"
#include "rtfreader.h"
#include "spellchecker.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <iostream>

// The delivered library as the check reads it: a new form or clause with a word the check flags
// fails here, before a user meets the false alarm.
namespace {

struct Text {
    QString name;
    QString raw; // as QTextDocument::toRawText gives it to the check
};

QList<Text> libraryTexts()
{
    const LibrarySource library = readLibrarySource(QStringLiteral(ZENDRELL_DATA_DIR));
    QList<Text> texts;
    for (const FormSource &form : library.forms) {
        QTextDocument document;
        rtf::read(form.rtf, document);
        texts.append({ form.title, document.toRawText() });
    }
    for (const ClauseSource &clause : library.clauses) {
        QString raw = clause.content;
        raw.replace(u'\n', QChar::ParagraphSeparator);
        texts.append({ clause.table + u'/' + clause.key, raw });
    }
    return texts;
}

} // namespace

TEST(LibraryProofing, EveryWordOfTheLibraryPassesTheSpellingCheck)
{
    QTemporaryDir folder;
    const auto checker = SpellChecker::load(folder.filePath(QStringLiteral("personal-words.txt")));
    if (!checker)
        GTEST_SKIP() << "no Hunspell dictionary installed";
    const QList<Text> texts = libraryTexts();
    ASSERT_GT(texts.size(), 200);
    QMap<QString, QStringList> flagged; // word -> where
    for (const Text &text : texts) {
        for (auto issue = checker->nextIssue(text.raw, 0); issue;
             issue = checker->nextIssue(text.raw, issue->start + issue->length)) {
            const QString word = issue->kind == SpellChecker::Kind::RepeatedWord
                ? QStringLiteral("repeated: ") + issue->word
                : issue->word;
            flagged[word] << text.name;
        }
    }
    QStringList report;
    for (auto it = flagged.begin(); it != flagged.end(); ++it)
        report << it.key() + QStringLiteral(" (") + QString::number(it.value().size()) + QStringLiteral("x, ")
                + it.value().front() + u')';
    EXPECT_TRUE(flagged.isEmpty()) << report.join(u'\n').toStdString();
}

TEST(LibraryProofing, GrammarFlagsFewOfTheLibrarysEnglishParagraphs)
{
    GrammarChecker grammar;
    int english = 0;
    QStringList flagged;
    for (const Text &text : libraryTexts()) {
        for (const QString &paragraph : text.raw.split(QChar::ParagraphSeparator)) {
            if (proofingtext::words(paragraph).size() < 4
                || proofingtext::languageOf(paragraph) != proofingtext::Language::English)
                continue;
            ++english;
            if (const auto issue = grammar.nextIssue(paragraph, 0))
                flagged << text.name + QStringLiteral(": ") + issue->reason + u' ' + issue->word
                        + QStringLiteral(" | ") + paragraph.left(160);
        }
    }
    std::cout << "English paragraphs flagged: " << flagged.size() << " of " << english << '\n'
              << flagged.join(u'\n').toStdString() << '\n';
    EXPECT_LE(flagged.size() * 100, english * 5) << flagged.join(u'\n').toStdString();
}
