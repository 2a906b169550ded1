#pragma once

#include "queryparser.h"

#include <QString>
#include <QVariantList>
#include <optional>

// The lookups a parsed query runs over the search text of every form (table FormText): fixed SQL
// text whose only values are its bound parameters ?1, ?2 ..., one per condition and one for the
// trigram index. Only the titles are read, since the result list shows nothing else.
struct SearchStatement {
    QString sql;
    QVariantList parameters;
};

// Every form's text tested against the conditions by LIKE. The conditions form a balanced tree of
// ANDs within a group and ORs across groups, so the depth of the expression grows with the
// logarithm of the number of terms: SQLite refuses an expression more than 1000 deep.
SearchStatement scanStatement(const SearchMatch &match);

// The query of the trigram index (table FormTrigrams) that finds every form the match can find,
// and some more: in each group the literal runs of three or more characters of its positive terms
// as phrases, all of them required; the groups joined by OR. Nothing when a group has no such run
// (only negative conditions, short words, wildcards), since the index cannot narrow that group.
std::optional<QString> trigramQuery(const SearchMatch &match);

// The same forms as the scan, found through the trigram index. A term of three or more characters
// without wildcards is a phrase of the index, which holds exactly where the text holds the term;
// the other terms are tested by LIKE, on the forms the trigram query names where it can narrow
// every group, on every form otherwise.
SearchStatement indexStatement(const SearchMatch &match);
