#pragma once

#include "proofingtext.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Hunspell;

// Spelling by Hunspell: English and Tagalog together (a Philippine form mixes both), the program's
// own list of Philippine legal words, Latin maxims and places, and the user's personal word list;
// and the slip a form's typing makes most: a word written twice in a row. The program's and the
// user's words are kept in a set of their own, asked before Hunspell and whatever their case:
// Hunspell does not honour an added "Php" while its English dictionary has "PHP".
class SpellChecker {
public:
    enum class Kind { Misspelt, RepeatedWord, Grammar };
    struct Issue {
        Kind kind = Kind::Misspelt;
        // The span in the text checked; a repeated word's span takes the blanks before it along;
        // a grammar issue spans the words where the error is.
        int start = 0;
        int length = 0;
        QString word;
        // For a grammar issue: what is wrong, and the text that mends it.
        QString reason;
        QStringList corrections;
    };

    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // The dictionary of the user's language, else American English, with Tagalog beside it where
    // installed, the program's word list and the personal word list at personalWordsPath (the
    // user's own when empty); nothing when no English dictionary is installed.
    static std::unique_ptr<SpellChecker> load(const QString &personalWordsPath = QString());
    // From an .aff/.dic pair; nothing when either file is missing.
    static std::unique_ptr<SpellChecker> fromFiles(const QString &affPath, const QString &dicPath);
    // Where the personal word list is kept between runs.
    static QString defaultPersonalWordsPath();

    // A further dictionary: a word is correct when any of them knows it.
    bool addDictionary(const QString &affPath, const QString &dicPath);
    // Words known for this run only; a word ending in a hyphen is a prefix that may stand before
    // one (pinag-, co-).
    void addWords(const QStringList &words);
    // "Add to Dictionary": known from now on and kept in the personal word list; false (the word
    // still known for this run) when the list cannot be written.
    bool addToPersonalWords(const QString &word);

    bool isCorrect(const QString &word) const;
    // Suggestions of the dictionary of language first, then of the others.
    QStringList suggestions(
        const QString &word, proofingtext::Language language = proofingtext::Language::English) const;

    // The first issue that starts at or after from. Words in ignored (compared as written) are
    // passed over; a repeated word is told apart from a misspelt one at its second occurrence.
    std::optional<Issue> nextIssue(const QString &text, int from, const QSet<QString> &ignored = {}) const;

private:
    struct Dictionary {
        std::unique_ptr<Hunspell> hunspell;
        bool utf8 = true;
        bool tagalog = false;
    };
    explicit SpellChecker(Dictionary dictionary);
    static std::optional<Dictionary> openDictionary(const QString &affPath, const QString &dicPath);
    bool isKnown(const QString &word) const;
    bool isKnownHyphenated(const QString &word) const;
    static std::string encode(const Dictionary &dictionary, const QString &word);
    static QString decode(const Dictionary &dictionary, const std::string &word);

    std::vector<Dictionary> m_dictionaries;
    // Case folded, without a possessive "'s".
    QSet<QString> m_ownWords;
    // Prefixes that stand before a hyphen (pinag-, kamag-, co-), case folded, without the hyphen.
    QSet<QString> m_hyphenPrefixes;
    QString m_personalWordsPath;
};
