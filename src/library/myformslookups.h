#pragma once

#include "myformsrules.h"

#include <QByteArray>
#include <QString>
#include <optional>

class FormsDatabase;

// A row of table Forms as the My Forms panel holds it: the rowid names it to FormsTable.
struct MyFormRow {
    qint64 rowid = 0;
    QString Category;
    QString SubCategory;
    QString Title;
    QByteArray Content;

    bool isUserForm() const { return rowid != 0 && Category == myforms::kCategory; }
};

// The lookups of the My Forms panel that the library browser's lookups do not serve. Values reach
// the SQL only as bound parameters; a database that is not open finds nothing.
class MyFormsLookups {
public:
    explicit MyFormsLookups(const FormsDatabase &database);

    // The first row with this title, in any category; a user form comes before a library
    // form of the same title, so that the panel never stands on a library row when it has its own.
    std::optional<MyFormRow> formByTitle(const QString &title) const;
    // The first row of the whole table, other than the row except, whose title equals this one;
    // titles compare without regard to letter case in any script (the key column).
    std::optional<MyFormRow> titleOwner(const QString &title, qint64 except = 0) const;

private:
    const FormsDatabase &m_database;
};
