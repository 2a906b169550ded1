#include "formstable.h"

#include "formsdatabase.h"
#include "schema.h"
#include "searchtext.h"
#include "sqlstatement.h"
#include "sqltransaction.h"

#include "rtfreader.h"

#include <QTextDocument>
#include <sqlite3.h>

namespace {

bool writeShadow(sqlite3 *db, qint64 rowid, QByteArrayView rtf)
{
    // An update, not a replace: the index of the text follows the update's trigger, while a replace
    // would delete the old row without telling it.
    SqlStatement upsert(db,
        u"INSERT INTO FormText (FormId, Text) VALUES (?1, ?2) "
        u"ON CONFLICT (FormId) DO UPDATE SET Text = excluded.Text");
    return upsert.bindInt(1, rowid) && upsert.bindText(2, searchtext::fold(FormsTable::plainText(rtf)))
        && upsert.exec();
}

} // namespace

template <typename Write> bool FormsTable::inTransaction(sqlite3 *db, Write write)
{
    if (!db) {
        m_failure = DatabaseFailure::NotOpen;
        return false;
    }
    m_failure = DatabaseFailure::None;
    SqlTransaction transaction(db);
    // The reason is read before the rollback clears it.
    const auto failed = [&] {
        m_failure = failureOfCode(sqlite3_extended_errcode(db));
        if (m_failure == DatabaseFailure::None)
            m_failure = DatabaseFailure::NoRow;
        return false;
    };
    if (!transaction.isActive() || !write())
        return failed();
    if (!transaction.commit()) {
        m_failure = failureOfCode(transaction.failureCode());
        if (m_failure == DatabaseFailure::None)
            m_failure = DatabaseFailure::Other;
        return false;
    }
    return true;
}

FormsTable::FormsTable(FormsDatabase &database)
    : m_database(database)
{
}

QString FormsTable::plainText(QByteArrayView rtf)
{
    QTextDocument document;
    if (!rtf::read(rtf, document).ok)
        return {};
    return document.toPlainText();
}

qint64 FormsTable::addNew(const FormRecord &record)
{
    sqlite3 *db = m_database.handle();
    qint64 rowid = 0;
    const bool added = inTransaction(db, [&] {
        SqlStatement insert(db,
            u"INSERT INTO Forms (Category, SubCategory, Title, Content, Favorites, CategoryKey, "
            u"SubCategoryKey, TitleKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        if (!insert.bindText(1, record.Category) || !insert.bindText(2, record.SubCategory)
            || !insert.bindText(3, record.Title) || !insert.bindUtf8(4, record.Content)
            || !insert.bindInt(5, record.Favorites) || !insert.bindText(6, schema::key(record.Category))
            || !insert.bindText(7, schema::key(record.SubCategory))
            || !insert.bindText(8, schema::key(record.Title)) || !insert.exec())
            return false;
        rowid = sqlite3_last_insert_rowid(db);
        return writeShadow(db, rowid, record.Content);
    });
    return added ? rowid : 0;
}

bool FormsTable::update(qint64 rowid, const FormEdit &edit)
{
    sqlite3 *db = m_database.handle();
    return rowid != 0 && inTransaction(db, [&] {
        // A NULL parameter keeps the field as it is; each key goes with its field.
        SqlStatement change(db,
            u"UPDATE Forms SET Category = COALESCE(?1, Category), "
            u"SubCategory = COALESCE(?2, SubCategory), Title = COALESCE(?3, Title), "
            u"Content = COALESCE(?4, Content), CategoryKey = COALESCE(?6, CategoryKey), "
            u"SubCategoryKey = COALESCE(?7, SubCategoryKey), TitleKey = COALESCE(?8, TitleKey) "
            u"WHERE rowid = ?5");
        const auto bindText = [&change](int index, const std::optional<QString> &value) {
            return value ? change.bindText(index, *value) : change.bindNull(index);
        };
        const auto bindKey = [&change](int index, const std::optional<QString> &value) {
            return value ? change.bindText(index, schema::key(*value)) : change.bindNull(index);
        };
        if (!bindText(1, edit.Category) || !bindText(2, edit.SubCategory) || !bindText(3, edit.Title)
            || !(edit.Content ? change.bindUtf8(4, *edit.Content) : change.bindNull(4))
            || !change.bindInt(5, rowid) || !bindKey(6, edit.Category) || !bindKey(7, edit.SubCategory)
            || !bindKey(8, edit.Title) || !change.exec() || sqlite3_changes(db) != 1)
            return false;
        return !edit.Content || writeShadow(db, rowid, *edit.Content);
    });
}

bool FormsTable::remove(qint64 rowid)
{
    sqlite3 *db = m_database.handle();
    return rowid != 0 && inTransaction(db, [&] {
        SqlStatement removeForm(db, u"DELETE FROM Forms WHERE rowid = ?1");
        if (!removeForm.bindInt(1, rowid) || !removeForm.exec() || sqlite3_changes(db) != 1)
            return false;
        SqlStatement removeShadow(db, u"DELETE FROM FormText WHERE FormId = ?1");
        return removeShadow.bindInt(1, rowid) && removeShadow.exec();
    });
}

bool FormsTable::setFavorites(const QString &title, int favorites)
{
    sqlite3 *db = m_database.handle();
    return inTransaction(db, [&] {
        SqlStatement mark(db,
            u"UPDATE Forms SET Favorites = ?1 "
            u"WHERE rowid = (SELECT rowid FROM Forms WHERE TitleKey = ?2 LIMIT 1)");
        return mark.bindInt(1, favorites) && mark.bindText(2, schema::key(title)) && mark.exec()
            && sqlite3_changes(db) == 1;
    });
}
