#include "formsdatabase.h"

#include "databasebackup.h"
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

bool pagesAreSound(sqlite3 *db)
{
    SqlStatement check(db, u"PRAGMA quick_check(1)");
    if (check.step() != SqlStatement::Step::Row) {
        // A check that cannot run (a file of an earlier version names a collation only the
        // migration provides) finds no damage; a damaged page stops it with SQLITE_CORRUPT.
        const int code = sqlite3_extended_errcode(db) & 0xff;
        return code != SQLITE_CORRUPT && code != SQLITE_NOTADB;
    }
    const bool sound = check.value(0).toString() == u"ok";
    if (!sound)
        qCWarning(lcDatabase).noquote()
            << "The check of the forms library's pages failed:" << check.value(0).toString();
    return sound;
}

// Every way out but the commit leaves the file as it was.
struct RollbackUnlessCommitted {
    sqlite3 *db;
    bool committed = false;
    ~RollbackUnlessCommitted()
    {
        if (!committed)
            execSql(db, "ROLLBACK");
    }
};

// Reads the verifier and checks the pages; writes nothing.
DatabaseFailure verify(sqlite3 *db, const QString &password)
{
    RollbackUnlessCommitted transaction { db };
    const std::optional<PasswordVerifier> verifier = PasswordVerifier::read(db);
    if (!verifier)
        return sqlite3_extended_errcode(db) == SQLITE_BUSY ? DatabaseFailure::InUse
                                                           : DatabaseFailure::Damaged;
    if (!verifier->matches(password))
        return DatabaseFailure::WrongPassword;
    // A file damaged past its first pages still opens and lists the library, but its search text
    // and later writes land in broken pages; it is refused while it can still be replaced by a
    // backup, and only a sound file is copied over the backups.
    if (!pagesAreSound(db))
        return DatabaseFailure::PagesDamaged;
    transaction.committed = execSql(db, "COMMIT");
    return transaction.committed ? DatabaseFailure::None : lastFailure(db);
}

DatabaseFailure lockAndVerify(sqlite3 *db, const QString &path, const QString &password)
{
    if (sqlite3_db_readonly(db, "main") != 0)
        return folderWritable(path) ? DatabaseFailure::ReadOnlyFile : DatabaseFailure::ReadOnlyFolder;
    // In exclusive locking mode the lock taken by the first write transaction is held until the
    // connection closes, even past its commit, so the transaction taken here keeps every other
    // process out from now on.
    if (!execSql(db, "PRAGMA locking_mode = EXCLUSIVE") || !execSql(db, "BEGIN EXCLUSIVE"))
        return lastFailure(db);
    if (const DatabaseFailure failure = verify(db, password); failure != DatabaseFailure::None)
        return failure;
    // Outside a transaction: SQLite copies nothing from a connection inside a write transaction.
    databasebackup::keep(db, path);
    if (!execSql(db, "BEGIN EXCLUSIVE"))
        return lastFailure(db);
    RollbackUnlessCommitted transaction { db };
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
    if (!m_db) {
        m_themeFailure = DatabaseFailure::NotOpen;
        return false;
    }
    SqlStatement update(m_db, u"UPDATE Theme SET Theme = ?1 WHERE rowid = (SELECT rowid FROM Theme LIMIT 1)");
    if (!update.bindInt(1, theme) || !update.exec()) {
        m_themeFailure = lastFailure(m_db);
        return false;
    }
    m_themeFailure = sqlite3_changes(m_db) == 1 ? DatabaseFailure::None : DatabaseFailure::NoRow;
    return m_themeFailure == DatabaseFailure::None;
}
