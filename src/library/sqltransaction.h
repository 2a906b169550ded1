#pragma once

struct sqlite3;

// A write transaction that rolls back unless committed, so that every write of a table and the
// rows kept in step with it land together or not at all.
class SqlTransaction {
public:
    explicit SqlTransaction(sqlite3 *db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    // The result code of a commit that failed.
    int failureCode() const { return m_failureCode; }

private:
    sqlite3 *m_db;
    bool m_active = false;
    int m_failureCode = 0;
};
