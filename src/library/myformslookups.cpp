#include "myformslookups.h"

#include "formsdatabase.h"
#include "schema.h"

namespace {

MyFormRow rowOf(const Recordset &rows)
{
    return { rows.rowid(), rows.text(u"Category"), rows.text(u"SubCategory"), rows.text(u"Title"),
        rows.text(u"Content").toUtf8() };
}

} // namespace

MyFormsLookups::MyFormsLookups(const FormsDatabase &database)
    : m_database(database)
{
}

std::optional<MyFormRow> MyFormsLookups::formByTitle(const QString &title) const
{
    const Recordset row = m_database.query(
        u"SELECT rowid, Category, SubCategory, Title, Content FROM Forms WHERE TitleKey = ?1 "
        u"ORDER BY Category = ?2 DESC, rowid LIMIT 1",
        { schema::key(title), myforms::kCategory });
    if (!row.hasCurrent())
        return std::nullopt;
    return rowOf(row);
}

std::optional<MyFormRow> MyFormsLookups::titleOwner(const QString &title, qint64 except) const
{
    const Recordset row = m_database.query(u"SELECT rowid, Category, SubCategory, Title FROM Forms "
                                           u"WHERE TitleKey = ?1 AND rowid <> ?2 ORDER BY rowid LIMIT 1",
        { schema::key(title), except });
    if (!row.hasCurrent())
        return std::nullopt;
    return rowOf(row);
}
