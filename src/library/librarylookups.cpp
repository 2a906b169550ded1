#include "librarylookups.h"

#include "formsdatabase.h"
#include "schema.h"

LibraryLookups::LibraryLookups(const FormsDatabase &database)
    : m_database(database)
{
}

QStringList LibraryLookups::column(QStringView sql, const QVariantList &parameters, QStringView field) const
{
    QStringList result;
    for (Recordset rows = m_database.query(sql, parameters); !rows.eof(); rows.moveNext())
        result.append(rows.text(field));
    return result;
}

QStringList LibraryLookups::subCategories(const QString &category) const
{
    return column(
        u"SELECT SubCategory FROM Forms WHERE CategoryKey = ?1", { schema::key(category) }, u"SubCategory");
}

QStringList LibraryLookups::titles(const QString &category, const QString &subCategory) const
{
    return column(u"SELECT Title FROM Forms WHERE CategoryKey = ?1 AND SubCategoryKey = ?2",
        { schema::key(category), schema::key(subCategory) }, u"Title");
}

std::optional<QByteArray> LibraryLookups::content(const QString &title) const
{
    // The same first row that FormsTable::setFavorites marks.
    const Recordset row
        = m_database.query(u"SELECT Content FROM Forms WHERE TitleKey = ?1 LIMIT 1", { schema::key(title) });
    if (!row.hasCurrent())
        return std::nullopt;
    return row.text(u"Content").toUtf8();
}

QStringList LibraryLookups::favoriteTitles() const
{
    return column(u"SELECT Title FROM Forms WHERE Favorites = 1", {}, u"Title");
}
