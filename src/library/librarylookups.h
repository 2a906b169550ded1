#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

class FormsDatabase;

// The lookups of the library browser, favorites and history over table Forms. Values reach the SQL
// only as bound parameters. Rows come in the engine's own order (no ordering clause): the lists
// that show them sort for themselves. A database that is not open gives empty results.
class LibraryLookups {
public:
    explicit LibraryLookups(const FormsDatabase &database);

    // SubCategory of every row of the category, repeats included.
    QStringList subCategories(const QString &category) const;
    // Title of every row of the category and sub-category, repeats included.
    QStringList titles(const QString &category, const QString &subCategory) const;
    // The stored RTF of the first row with this title; nothing when no row has it.
    std::optional<QByteArray> content(const QString &title) const;
    // Title of every row marked as a favorite.
    QStringList favoriteTitles() const;

private:
    QStringList column(QStringView sql, const QVariantList &parameters, QStringView field) const;

    const FormsDatabase &m_database;
};
