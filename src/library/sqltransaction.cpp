#include "sqltransaction.h"

#include "sqlstatement.h"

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
        execSql(m_db, "ROLLBACK");
        m_active = false;
        return false;
    }
    m_active = false;
    return true;
}
