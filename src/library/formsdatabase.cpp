#include "formsdatabase.h"

#include "passwordverifier.h"
#include "schema.h"
#include "sqlstatement.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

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

// The reason the open failed, for the log; empty when the file is open, locked and verified.
QString lockAndVerify(sqlite3 *db, const QString &password)
{
    if (sqlite3_db_readonly(db, "main") != 0)
        return QStringLiteral("the file is read-only");
    if (!schema::registerCollation(db))
        return QString::fromUtf8(sqlite3_errmsg(db));
    // In exclusive locking mode the lock taken by the first write transaction is held until the
    // connection closes, so the transaction taken here keeps every other process out.
    if (!execSql(db, "PRAGMA locking_mode = EXCLUSIVE") || !execSql(db, "BEGIN EXCLUSIVE"))
        return QString::fromUtf8(sqlite3_errmsg(db));
    const std::optional<PasswordVerifier> verifier = PasswordVerifier::read(db);
    const bool ok = verifier && verifier->matches(password);
    if (!execSql(db, "COMMIT"))
        return QString::fromUtf8(sqlite3_errmsg(db));
    if (!verifier)
        return QStringLiteral(
            "the file holds no readable password verifier (damaged, or not a forms database)");
    return ok ? QString() : QStringLiteral("the file was made for another password");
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

bool FormsDatabase::open(const QString &path, const QString &password)
{
    if (m_db)
        return false;
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcDatabase).noquote() << "Cannot open" << path << "- no such file";
        return false;
    }
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    const QString failure
        = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        ? QString::fromUtf8(sqlite3_errmsg(db))
        : lockAndVerify(db, password);
    if (!failure.isEmpty()) {
        qCWarning(lcDatabase).noquote() << "Cannot open" << path << "-" << failure;
        sqlite3_close_v2(db);
        return false;
    }
    // The search reads the text of thousands of forms; mapped into memory, their pages cost no read
    // call each. The file is held exclusively, so no other process can shrink it under the map.
    execSql(db, "PRAGMA mmap_size = 268435456");
    // Without the index the search still works, only slower; the failure is logged.
    schema::ensureTrigramIndex(db);
    m_db = db;
    return true;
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
