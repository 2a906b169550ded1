#include "formsdatabase.h"

#include "logcategories.h"
#include "passwordverifier.h"
#include "schema.h"
#include "schemamigration.h"
#include "sqlstatement.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace {

QStringView tableName(FormsDatabase::Table table)
{
    switch (table) {
    case FormsDatabase::Table::Forms:
        return u"Forms";
    case FormsDatabase::Table::Jurat:
        return u"Jurat";
    case FormsDatabase::Table::Caption:
        return u"Caption";
    case FormsDatabase::Table::Verification:
        return u"Verification";
    case FormsDatabase::Table::Theme:
        return u"Theme";
    }
    return u"Forms";
}

// The user is told by the window; the log names the file and the cause, never the password.
FormsDatabase::OpenResult refused(const QString &path, DatabaseFailure failure)
{
    qCWarning(lcDatabase).noquote() << "Cannot open" << path << "- failure" << int(failure);
    return { failure };
}

DatabaseFailure lastFailure(sqlite3 *db)
{
    const DatabaseFailure failure = failureOfCode(sqlite3_extended_errcode(db));
    return failure == DatabaseFailure::None ? DatabaseFailure::Other : failure;
}

bool folderWritable(const QString &path)
{
    return ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK) == 0;
}

DatabaseFailure lockAndVerify(sqlite3 *db, const QString &path, const QString &password)
{
    if (sqlite3_db_readonly(db, "main") != 0)
        return folderWritable(path) ? DatabaseFailure::ReadOnlyFile : DatabaseFailure::ReadOnlyFolder;
    // In exclusive locking mode the lock taken by the first write transaction is held until the
    // connection closes, so the transaction taken here keeps every other process out.
    if (!execSql(db, "PRAGMA locking_mode = EXCLUSIVE") || !execSql(db, "BEGIN EXCLUSIVE"))
        return lastFailure(db);
    // Every way out but the commit below leaves the file as it was.
    struct RollbackUnlessCommitted {
        sqlite3 *db;
        bool committed = false;
        ~RollbackUnlessCommitted()
        {
            if (!committed)
                execSql(db, "ROLLBACK");
        }
    } transaction { db };
    const std::optional<PasswordVerifier> verifier = PasswordVerifier::read(db);
    if (!verifier)
        return sqlite3_extended_errcode(db) == SQLITE_BUSY ? DatabaseFailure::InUse
                                                           : DatabaseFailure::Damaged;
    if (!verifier->matches(password))
        return DatabaseFailure::WrongPassword;
    if (schema::migrate(db) == schema::Migration::Failed)
        return lastFailure(db);
    // A write at open finds what would make every later one fail (a folder that takes no journal,
    // a full disk) while the user can still be told, not when a favourite mark is lost.
    transaction.committed
        = execSql(db, "UPDATE Security SET Iterations = Iterations") && execSql(db, "COMMIT");
    if (!transaction.committed) {
        const DatabaseFailure failure = lastFailure(db);
        return failure == DatabaseFailure::ReadOnlyFile && !folderWritable(path)
            ? DatabaseFailure::ReadOnlyFolder
            : failure;
    }
    return DatabaseFailure::None;
}

} // namespace

FormsDatabase::~FormsDatabase()
{
    close();
}

QString FormsDatabase::databasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Forms.dat"));
}

FormsDatabase::OpenResult FormsDatabase::open(const QString &path, const QString &password)
{
    if (m_db)
        return { DatabaseFailure::Other };
    const QFileInfo file(path);
    if (!file.exists())
        return refused(path, DatabaseFailure::Missing);
    if (!file.isFile())
        return refused(path, DatabaseFailure::Damaged);
    // SQLite takes a file of zero bytes for a new database and would make one of it.
    if (file.size() == 0)
        return refused(path, DatabaseFailure::Empty);
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    DatabaseFailure failure = DatabaseFailure::None;
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        failure = DatabaseFailure::Other;
    else
        failure = lockAndVerify(db, path, password);
    if (failure != DatabaseFailure::None) {
        // The path and SQLite's word for the cause; never the password.
        qCWarning(lcDatabase).noquote()
            << "Cannot open" << path << "- failure" << int(failure) << "-" << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return { failure };
    }
    // The search reads the text of thousands of forms; mapped into memory, their pages cost no read
    // call each. The file is held exclusively, so no other process can shrink it under the map.
    execSql(db, "PRAGMA mmap_size = 268435456");
    // Without the index the search still works, only slower; the failure is logged.
    schema::ensureTrigramIndex(db);
    m_db = db;
    return {};
}

void FormsDatabase::close()
{
    if (!m_db)
        return;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

Recordset FormsDatabase::query(QStringView sql, const QVariantList &parameters) const
{
    if (!m_db)
        return {};
    SqlStatement statement(m_db, sql);
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (!statement.bind(int(i + 1), parameters[i]))
            return {};
    }
    QStringList columns;
    for (int column = 0; column < statement.columnCount(); ++column)
        columns.append(statement.columnName(column));
    QList<QVariantList> rows;
    for (;;) {
        switch (statement.step()) {
        case SqlStatement::Step::Row: {
            QVariantList row;
            row.reserve(columns.size());
            for (int column = 0; column < columns.size(); ++column)
                row.append(statement.value(column));
            rows.append(std::move(row));
            continue;
        }
        case SqlStatement::Step::Done:
            return Recordset(std::move(columns), std::move(rows));
        case SqlStatement::Step::Error:
            return {};
        }
    }
}

Recordset FormsDatabase::openTable(Table table) const
{
    return query(QStringLiteral("SELECT rowid, * FROM %1").arg(tableName(table)));
}

qint64 FormsDatabase::rowCount(Table table) const
{
    const Recordset count = query(QStringLiteral("SELECT COUNT(*) AS Rows FROM %1").arg(tableName(table)));
    return count.number(u"Rows");
}

std::optional<int> FormsDatabase::theme() const
{
    const QVariant value = openTable(Table::Theme).field(u"Theme");
    if (!value.isValid())
        return std::nullopt;
    return value.toInt();
}

bool FormsDatabase::setTheme(int theme)
{
    if (!m_db)
        return false;
    SqlStatement update(m_db, u"UPDATE Theme SET Theme = ?1 WHERE rowid = (SELECT rowid FROM Theme LIMIT 1)");
    return update.bindInt(1, theme) && update.exec() && sqlite3_changes(m_db) == 1;
}
