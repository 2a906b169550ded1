#pragma once

#include "spellchecker.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct Dictionary_s;
struct Parse_Options_s;

// The grammar part of the check, by link-grammar: an English sentence whose words cannot all be
// linked into one parse is reported, with the words that stay unlinked. Sentences it cannot judge
// fairly are passed over: blanks still to be filled in, headings in capitals, fragments of a few
// words, very long sentences, and sentences mostly not in English.
class GrammarChecker {
public:
    struct Span {
        int start = 0;
        int length = 0;
    };

    ~GrammarChecker();
    GrammarChecker(const GrammarChecker &) = delete;
    GrammarChecker &operator=(const GrammarChecker &) = delete;

    // Nothing when link-grammar's English dictionary is not installed.
    static std::unique_ptr<GrammarChecker> load();

    // The sentences of a text (a paragraph break, or . ? ! followed by a blank, ends one), each
    // without its leading list number ("1.", "(a)") and surrounding blanks.
    static QList<Span> sentences(const QString &text);

    // The first grammar issue in a sentence that ends after from; isEnglish tells English
    // words apart. Sentences in ignored (compared as written) are passed over.
    std::optional<SpellChecker::Issue> nextIssue(const QString &text, int from,
        const std::function<bool(const QString &)> &isEnglish, const QSet<QString> &ignored = {}) const;

    // The words of one sentence that do not fit into a parse; empty when it parses whole.
    QStringList unfittingWords(const QString &sentence) const;

private:
    GrammarChecker(Dictionary_s *dictionary, Parse_Options_s *options);
    bool judgeable(const QString &sentence, const std::function<bool(const QString &)> &isEnglish) const;

    Dictionary_s *m_dictionary = nullptr;
    Parse_Options_s *m_options = nullptr;
};
