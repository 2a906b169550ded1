#include "searchlookup.h"

#include "formsdatabase.h"
#include "schema.h"
#include "searchstatement.h"
#include "sqlstatement.h"

namespace {

// Past this many groups (an Any / Either query of many words) the forms that the index would leave
// out are few, and the scan is cheaper than the index's work.
constexpr qsizetype kMostIndexedGroups = 32;

} // namespace

SearchLookup::SearchLookup(const FormsDatabase &database)
    : m_database(database)
{
}

QStringList SearchLookup::titles(const SearchMatch &match) const
{
    return titles(match, match.groups.size() <= kMostIndexedGroups ? Path::Index : Path::Scan);
}

QStringList SearchLookup::titles(const SearchMatch &match, Path path) const
{
    QStringList found;
    if (!m_database.isOpen() || match.groups.isEmpty())
        return found;
    const SearchStatement statement = path == Path::Index && schema::hasTrigramIndex(m_database.handle())
        ? indexStatement(match)
        : scanStatement(match);

    SqlStatement lookup(m_database.handle(), statement.sql);
    for (qsizetype i = 0; i < statement.parameters.size(); ++i) {
        if (!lookup.bind(int(i + 1), statement.parameters.at(i)))
            return found;
    }
    // A failing step is logged by the statement; the list keeps what was read before it.
    while (lookup.step() == SqlStatement::Step::Row)
        found.append(lookup.text(0));
    return found;
}
