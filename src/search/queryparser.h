#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One condition on a form's search text: it contains, or does not contain, the term. The term is
// case folded as that text is (searchtext::fold); * and ? in it stand for any run and any one
// character.
struct SearchCondition {
    QString term;
    bool contains = true;
    bool operator==(const SearchCondition &) const = default;
};

// What a query finds: the forms that meet every condition of at least one group. The conditions
// joined in token order without parentheses, AND binding before OR, are exactly this: each OR
// begins a new group. A condition or a group that repeats an earlier one is left out, as it
// changes nothing.
struct SearchMatch {
    QList<QList<SearchCondition>> groups;
};

struct ParsedQuery {
    // Nothing when the query has no letter or digit.
    std::optional<SearchMatch> match;
    // Every positive term met, also those beyond the stored seven.
    int SearchTermCount = 0;
    // The first seven positive terms, in the order met; a term can itself be empty.
    QStringList SearchTerms;
    // What was left unread: a single space after a complete parse, the query itself when it had
    // no letter or digit.
    QString remaining;
};

constexpr int kStoredSearchTerms = 7;

// Reads a normalised query token by token: "+term" must occur, "-term" must not, any other term
// is one of which at least one must occur; a term in double quotes is a phrase. Conditions are
// joined in token order without parentheses, so AND binds before OR.
ParsedQuery Parse(const QString &query);

// The LIKE pattern that finds term anywhere in a text, for ESCAPE '\': % and _ in the term match
// themselves, while * and ? keep their meaning of any run and any one character.
QString ContainsPattern(const QString &term);
