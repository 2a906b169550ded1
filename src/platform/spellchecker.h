#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Hunspell;

// Spelling by Hunspell with its installed dictionaries, and the one grammar rule a form's typing
// slips into most: a word written twice in a row.
class SpellChecker {
public:
    enum class Kind { Misspelt, RepeatedWord };
    struct Issue {
        Kind kind = Kind::Misspelt;
        // The span in the text checked; a repeated word's span takes the blanks before it along.
        int start = 0;
        int length = 0;
        QString word;
    };

    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // The dictionary of the user's language, else American English; nothing when neither is
    // installed.
    static std::unique_ptr<SpellChecker> load();
    // From an .aff/.dic pair; nothing when either file is missing.
    static std::unique_ptr<SpellChecker> fromFiles(const QString &affPath, const QString &dicPath);

    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;

    // The first issue that starts at or after from. Words in ignored (compared as written) are
    // passed over; a repeated word is told apart from a misspelt one at its second occurrence.
    std::optional<Issue> nextIssue(const QString &text, int from, const QSet<QString> &ignored = {}) const;

private:
    explicit SpellChecker(std::unique_ptr<Hunspell> hunspell);
    std::string encode(const QString &word) const;
    QString decode(const std::string &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
};
