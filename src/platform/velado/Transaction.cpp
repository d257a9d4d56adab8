/*
 * Ties a connection's transaction to a scope: begun in the constructor, rolled back by the
 * destructor while still active, and ended by commit.
 */
#include "platform/velado/Transaction.h"

#include "platform/velado/CVelADOConnection.h"

namespace velado {

Transaction::Transaction(CVelADOConnection& connection) : m_conn(connection)
{
    m_active = m_conn.BeginTrans() != 0;
}

Transaction::~Transaction()
{
    if (m_active)
        m_conn.RollbackTrans();
}

int Transaction::commit()
{
    if (!m_active)
        return 0;
    if (!m_conn.CommitTrans()) {
        // A failed commit is rolled back here and marked inactive.
        m_conn.RollbackTrans();
        m_active = false;
        return 0;
    }
    m_active = false;
    return 1;
}

} // namespace velado
