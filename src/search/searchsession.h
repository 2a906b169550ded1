#pragma once

#include <QString>
#include <QStringList>

// What the last search leaves for opening its results: the query as normalised and parsed, and
// its positive terms.
struct SearchSession {
    QString SearchQuery;
    int SearchTermCount = 0;
    // At most seven; an empty term is kept in its slot but never highlighted.
    QStringList SearchTerms;
};
