#include "sqltransaction.h"

#include "sqlstatement.h"

#include <sqlite3.h>

SqlTransaction::SqlTransaction(sqlite3 *db)
    : m_db(db)
{
    m_active = execSql(m_db, "BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (m_active)
        execSql(m_db, "ROLLBACK");
}

bool SqlTransaction::commit()
{
    if (!m_active)
        return false;
    if (!execSql(m_db, "COMMIT")) {
        m_failureCode = sqlite3_extended_errcode(m_db);
        execSql(m_db, "ROLLBACK");
        m_active = false;
        return false;
    }
    m_active = false;
    return true;
}
