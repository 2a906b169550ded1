#pragma once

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

    // Opens an existing file for reading and writing. Stays closed, without a message, when the
    // file is missing, read-only, in use, not a database, or made for another password.
    bool open(const QString &path, const QString &password);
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

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};
