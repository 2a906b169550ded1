#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when it goes out of scope. Values reach SQL only through
// the bind calls; the statement text is always fixed text of the program.
class SqlStatement {
public:
    enum class Step { Row, Done, Error };

    SqlStatement(sqlite3 *db, QStringView sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // SQLite uses 1-based indexing for bind, 0-based for value/column.
    bool bindText(int index, QStringView value);
    bool bindUtf8(int index, QByteArrayView value);
    bool bindInt(int index, qint64 value);
    bool bindBlob(int index, QByteArrayView value);
    bool bindNull(int index);
    // Binds by the variant's type: numbers and booleans as integers, byte arrays as text.
    bool bind(int index, const QVariant &value);

    Step step();
    // Makes the statement ready to run again with new bindings.
    void reset();
    // Runs the statement to its end; false when any step fails.
    bool exec();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;
    QByteArray blob(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Runs fixed SQL text without values (schema, pragmas, transaction control).
bool execSql(sqlite3 *db, const char *sql);
