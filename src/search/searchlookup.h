#pragma once

#include "queryparser.h"

#include <QStringList>

class FormsDatabase;

// Runs a parsed query on the forms database and reads the titles of the forms it finds, in the
// engine's order, repeats included.
class SearchLookup {
public:
    enum class Path { Index, Scan };

    explicit SearchLookup(const FormsDatabase &database);

    // Through the trigram index, which spares reading the text of most forms, unless the match has
    // more groups than the index answers quickly; otherwise by reading the search text of every
    // form. Both find the same forms.
    QStringList titles(const SearchMatch &match) const;
    // On the path asked for where it can run, on the scan otherwise.
    QStringList titles(const SearchMatch &match, Path path) const;

private:
    const FormsDatabase &m_database;
};
