#pragma once

#include <QList>
#include <QString>
#include <optional>

// How the spelling and grammar check reads a document's raw text (QTextDocument::toRawText): its
// words, its sentences and their language. Table cells, tab columns and paragraphs never run
// together: a word or sentence ends at each of them.
namespace proofingtext {

struct Span {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};

// A paragraph break, a line break, a tab or a table cell's edge.
bool isBoundary(QChar c);

// The next word at or after from: a run of letters, with an apostrophe between letters (the
// owner's, don't) and a hyphen between letters (pinag-iwanan, co-owner) taken in.
std::optional<Span> nextWord(const QString &text, int from);

// Every word of text, in order.
QList<Span> words(const QString &text);

// A word that touches a digit (2nd, 10th) is a number, not a word to check.
bool touchesDigit(const QString &text, const Span &word);

// The sentences of a text, each without its leading list number ("1.", "(a)") and surrounding
// blanks. A sentence ends at . ? ! followed by a blank (not after a title such as "Atty." or "No.",
// nor after an initial), and at every boundary.
QList<Span> sentences(const QString &text);

// The sentence holding position, or nothing.
std::optional<Span> sentenceAt(const QString &text, int position);

enum class Language { English, Tagalog };
// Told by the small words every sentence has ("the", "of" against "ang", "ng", "sa"); English when
// it cannot tell.
Language languageOf(const QString &sentence);

} // namespace proofingtext
