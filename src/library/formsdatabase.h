#pragma once

#include "databasefailure.h"
#include "recordset.h"

#include <QString>
#include <QVariantList>
#include <optional>

struct sqlite3;

// The one connection to "Forms.dat", opened exclusively: while it is open no other process can
// open the file. Every operation on a database that is not open fails silently (an empty
// recordset, 0, false).
//
// The main window opens it at load (in the folder databaselocation::prepare chooses), stops the load
// when rowCount(Table::Forms) is 0, reads theme(), and closes it at close-down.
class FormsDatabase {
public:
    enum class Table { Forms, Jurat, Caption, Verification, Theme };

    FormsDatabase() = default;
    ~FormsDatabase();
    FormsDatabase(const FormsDatabase &) = delete;
    FormsDatabase &operator=(const FormsDatabase &) = delete;

    // "Forms.dat" in the program folder (the folder of the executable).
    static QString databasePath();

    // What an open came to: true when the database is open, otherwise why it stayed closed.
    struct OpenResult {
        DatabaseFailure failure = DatabaseFailure::None;
        explicit operator bool() const { return failure == DatabaseFailure::None; }
    };

    // Opens an existing file for reading and writing. Stays closed when the file is missing,
    // empty, not a database, made for another password, in use, or cannot be written (read-only,
    // or in a folder without write access, where no change could be saved). A file made by an
    // earlier version is brought to the current tables here.
    OpenResult open(const QString &path, const QString &password);
    bool isOpen() const { return m_db != nullptr; }
    void close();

    // A lookup: fixed SQL text whose values are the bound parameters ?1, ?2 ... in order.
    Recordset query(QStringView sql, const QVariantList &parameters = {}) const;
    // Every row of a table with its rowid, in the engine's own order.
    Recordset openTable(Table table) const;
    qint64 rowCount(Table table) const;

    // The one row of table Theme; nothing when it cannot be read.
    std::optional<int> theme() const;
    bool setTheme(int theme);
    // Why the last setTheme failed (NoRow: the table has no row); None after one that stored it.
    DatabaseFailure themeFailure() const { return m_themeFailure; }

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    DatabaseFailure m_themeFailure = DatabaseFailure::None;
};
