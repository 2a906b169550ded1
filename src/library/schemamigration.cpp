#include "schemamigration.h"

#include "logcategories.h"
#include "myformsrules.h"
#include "schema.h"
#include "sqlstatement.h"

#include <QAnyStringView>
#include <QSet>
#include <QUtf8StringView>
#include <sqlite3.h>

namespace schema {

namespace {

constexpr char kLegacyCollation[] = "FOLDCASE";

// The comparison the old indexes were built with; only the rebuild reads them.
int compareFolded(void *, int leftSize, const void *left, int rightSize, const void *right)
{
    const QUtf8StringView a(static_cast<const char *>(left), leftSize);
    const QUtf8StringView b(static_cast<const char *>(right), rightSize);
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive);
}

bool hasKeyColumns(sqlite3 *db)
{
    SqlStatement columns(db, u"SELECT COUNT(*) FROM pragma_table_info('Forms') WHERE name = 'TitleKey'");
    return columns.step() == SqlStatement::Step::Row && columns.integer(0) == 1;
}

QString freeTitle(const QString &title, const QSet<QString> &taken)
{
    for (int n = 2;; ++n) {
        QString candidate = QStringLiteral("%1 (%2)").arg(title).arg(n);
        if (!taken.contains(key(candidate)))
            return candidate;
    }
}

bool fillKeys(sqlite3 *db)
{
    struct Row {
        qint64 rowid;
        QString category;
        QString subCategory;
        QString title;
    };
    QList<Row> rows;
    SqlStatement select(
        db, u"SELECT rowid, Category, SubCategory, Title FROM Forms ORDER BY Category = ?1, rowid");
    if (!select.bindText(1, myforms::kCategory))
        return false;
    for (SqlStatement::Step step; (step = select.step()) != SqlStatement::Step::Done;) {
        if (step == SqlStatement::Step::Error)
            return false;
        rows.append({ select.integer(0), select.text(1), select.text(2), select.text(3) });
    }
    SqlStatement update(db,
        u"UPDATE Forms SET Title = ?1, TitleKey = ?2, CategoryKey = ?3, SubCategoryKey = ?4 WHERE rowid = "
        u"?5");
    QSet<QString> taken;
    int renamed = 0;
    for (const Row &row : rows) {
        QString title = row.title;
        if (taken.contains(key(title))) {
            title = freeTitle(title, taken);
            ++renamed;
        }
        taken.insert(key(title));
        if (!update.bindText(1, title) || !update.bindText(2, key(title))
            || !update.bindText(3, key(row.category)) || !update.bindText(4, key(row.subCategory))
            || !update.bindInt(5, row.rowid) || !update.exec())
            return false;
        update.reset();
    }
    if (renamed > 0)
        qCWarning(lcDatabase) << "rebuilding Forms renamed" << renamed
                              << "forms whose title another form held";
    return true;
}

} // namespace

Migration migrate(sqlite3 *db)
{
    if (hasKeyColumns(db))
        return Migration::NotNeeded;
    const bool done
        = sqlite3_create_collation_v2(db, kLegacyCollation, SQLITE_UTF8, nullptr, compareFolded, nullptr)
            == SQLITE_OK
        && execSql(db,
            "ALTER TABLE Forms RENAME TO FormsLegacy;"
            "DROP INDEX IF EXISTS FormsByTitle;"
            "DROP INDEX IF EXISTS FormsByCategory;"
            "DROP INDEX IF EXISTS FormsByFavorites;")
        && createForms(db)
        && execSql(db,
            "INSERT INTO Forms (rowid, Category, SubCategory, Title, Content, Favorites) "
            "SELECT rowid, Category, SubCategory, Title, Content, Favorites FROM FormsLegacy ORDER BY rowid;"
            "DROP TABLE FormsLegacy;")
        && fillKeys(db);
    if (!done) {
        qCWarning(lcDatabase) << "rebuilding Forms without its old collation failed:" << sqlite3_errmsg(db);
        return Migration::Failed;
    }
    qCInfo(lcDatabase) << "Forms rebuilt with case-folded key columns in place of the old collation";
    return Migration::Done;
}

} // namespace schema
