#include "sqlstatement.h"

#include "logcategories.h"

#include <sqlite3.h>

namespace {

// The statement's text is the program's own, never a value, so it can be logged; a long one (a
// search of many terms) is cut short.
QString shortSql(QStringView sql)
{
    constexpr qsizetype kShown = 200;
    return sql.size() <= kShown ? sql.toString() : sql.left(kShown).toString() + QStringLiteral("...");
}

} // namespace

SqlStatement::SqlStatement(sqlite3 *db, QStringView sql)
{
    if (!db)
        return;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK) {
        qCWarning(lcDatabase) << "SQLite refused a statement:" << sqlite3_errmsg(db) << "in" << shortSql(sql);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_stmt);
}

bool SqlStatement::bindText(int index, QStringView value)
{
    return bindUtf8(index, value.toUtf8());
}

bool SqlStatement::bindUtf8(int index, QByteArrayView value)
{
    // An empty view may carry a null pointer, which SQLite would store as NULL, not as "".
    static const char empty[] = "";
    const char *data = value.isEmpty() ? empty : value.data();
    return m_stmt
        && sqlite3_bind_text64(
               m_stmt, index, data, sqlite3_uint64(value.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
        == SQLITE_OK;
}

bool SqlStatement::bindInt(int index, qint64 value)
{
    return m_stmt && sqlite3_bind_int64(m_stmt, index, value) == SQLITE_OK;
}

bool SqlStatement::bindBlob(int index, QByteArrayView value)
{
    static const char empty[] = "";
    const char *data = value.isEmpty() ? empty : value.data();
    return m_stmt
        && sqlite3_bind_blob64(m_stmt, index, data, sqlite3_uint64(value.size()), SQLITE_TRANSIENT)
        == SQLITE_OK;
}

bool SqlStatement::bindNull(int index)
{
    return m_stmt && sqlite3_bind_null(m_stmt, index) == SQLITE_OK;
}

bool SqlStatement::bind(int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return bindNull(index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
        return bindInt(index, value.toLongLong());
    case QMetaType::Double:
        return m_stmt && sqlite3_bind_double(m_stmt, index, value.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray:
        return bindUtf8(index, value.toByteArray());
    default:
        return bindText(index, value.toString());
    }
}

SqlStatement::Step SqlStatement::step()
{
    if (!m_stmt)
        return Step::Error;
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        qCWarning(lcDatabase) << "A statement failed:" << sqlite3_errmsg(sqlite3_db_handle(m_stmt)) << "in"
                              << shortSql(QString::fromUtf8(sqlite3_sql(m_stmt)));
        return Step::Error;
    }
}

void SqlStatement::reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool SqlStatement::exec()
{
    for (;;) {
        switch (step()) {
        case Step::Row:
            continue;
        case Step::Done:
            return true;
        case Step::Error:
            return false;
        }
    }
}

int SqlStatement::columnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString SqlStatement::columnName(int column) const
{
    return m_stmt ? QString::fromUtf8(sqlite3_column_name(m_stmt, column)) : QString();
}

QVariant SqlStatement::value(int column) const
{
    if (!m_stmt)
        return {};
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return integer(column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_BLOB:
        return blob(column);
    default:
        return {};
    }
}

QString SqlStatement::text(int column) const
{
    if (!m_stmt)
        return {};
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

qint64 SqlStatement::integer(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

QByteArray SqlStatement::blob(int column) const
{
    if (!m_stmt)
        return {};
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
}

bool execSql(sqlite3 *db, const char *sql)
{
    return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
