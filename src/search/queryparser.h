#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The lookup a parsed query runs: fixed SQL text over the plain text of every form (table
// FormText) whose only values are its bound parameters ?1, ?2 ..., one LIKE pattern per condition,
// made from the term case folded as that text is (searchtext::fold).
struct SearchStatement {
    QString sql;
    QVariantList parameters;
};

struct ParsedQuery {
    // Nothing when the query has no letter or digit.
    std::optional<SearchStatement> statement;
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
