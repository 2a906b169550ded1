#pragma once

#include "queryparser.h"

#include <QString>
#include <QVariantList>
#include <optional>

// The lookups a parsed query runs over the search text of every form (table FormText): fixed SQL
// text whose only values are its bound parameters ?1, ?2 ..., one LIKE pattern per condition. Only
// the titles are read, since the result list shows nothing else.
struct SearchStatement {
    QString sql;
    QVariantList parameters;
};

// Every form's text tested against the conditions. The conditions form a balanced tree of ANDs
// within a group and ORs across groups, so the depth of the expression grows with the logarithm
// of the number of terms: SQLite refuses an expression more than 1000 deep.
SearchStatement scanStatement(const SearchMatch &match);

// The query of the trigram index (table FormTrigrams) that finds every form the match can find,
// and some more: in each group the trigrams of its terms' literal runs of three or more
// characters, all of them required; the groups joined by OR. Nothing when a group has no such
// run (a negative condition, a short word, wildcards), since the index cannot narrow that group.
std::optional<QString> trigramQuery(const SearchMatch &match);

// The same test as the scan, made only on the forms that the trigram query names.
SearchStatement indexStatement(const SearchMatch &match, const QString &trigrams);
