#include "formstable.h"

#include "formsdatabase.h"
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

template <typename Write> bool inTransaction(sqlite3 *db, Write write)
{
    SqlTransaction transaction(db);
    return transaction.isActive() && write() && transaction.commit();
}

} // namespace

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
            u"INSERT INTO Forms (Category, SubCategory, Title, Content, Favorites) "
            u"VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!insert.bindText(1, record.Category) || !insert.bindText(2, record.SubCategory)
            || !insert.bindText(3, record.Title) || !insert.bindUtf8(4, record.Content)
            || !insert.bindInt(5, record.Favorites) || !insert.exec())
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
        // A NULL parameter keeps the field as it is.
        SqlStatement change(db,
            u"UPDATE Forms SET Category = COALESCE(?1, Category), "
            u"SubCategory = COALESCE(?2, SubCategory), Title = COALESCE(?3, Title), "
            u"Content = COALESCE(?4, Content) WHERE rowid = ?5");
        const auto bindText = [&change](int index, const std::optional<QString> &value) {
            return value ? change.bindText(index, *value) : change.bindNull(index);
        };
        if (!bindText(1, edit.Category) || !bindText(2, edit.SubCategory) || !bindText(3, edit.Title)
            || !(edit.Content ? change.bindUtf8(4, *edit.Content) : change.bindNull(4))
            || !change.bindInt(5, rowid) || !change.exec() || sqlite3_changes(db) != 1)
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
            u"WHERE rowid = (SELECT rowid FROM Forms WHERE Title = ?2 LIMIT 1)");
        return mark.bindInt(1, favorites) && mark.bindText(2, title) && mark.exec()
            && sqlite3_changes(db) == 1;
    });
}
