#pragma once

#include "proofingtext.h"
#include "spellchecker.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <optional>

// The grammar part of the check: the rules of grammarrules.h over each English sentence of a
// document. What it cannot judge fairly is passed over: sentences in Filipino, headings in
// capitals, and the paragraphs of the standard clauses the user inserted, which are the
// program's own text. Sentences end at table cells and tab columns, so that a table's or a
// signature block's neighbouring texts are never read as one sentence.
class GrammarChecker {
public:
    // The paragraphs of the standard clauses; one of them is not judged, whatever its blanks
    // were filled in with.
    void setStandardTexts(const QStringList &texts);

    // The first grammar issue that starts at or after from. Issues whose ignoreKey is in ignored
    // are passed over.
    std::optional<SpellChecker::Issue> nextIssue(
        const QString &text, int from, const QSet<QString> &ignored = {}) const;

    // What "Ignore All" remembers of a grammar issue: the same mistake in the same words.
    static QString ignoreKey(const SpellChecker::Issue &issue);

private:
    bool judgeable(const QString &sentence) const;
    bool isStandardParagraph(const QString &paragraph) const;
    static QString paragraphAt(const QString &text, int position);

    QList<QRegularExpression> m_standardParagraphs;
};
