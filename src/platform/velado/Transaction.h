#pragma once
// One transaction on a connection, as a scope: begun by the constructor, rolled back by the
// destructor unless commit() succeeded. Every change of more than one row goes through one, so
// an early return or a failed step can never leave half a change behind. Nests: an inner scope
// is a savepoint of the outer one.

class CVelADOConnection;

namespace velado {

class Transaction
{
public:
    explicit Transaction(CVelADOConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether the transaction was begun; nothing may be written when it was not.
    bool active() const { return m_active; }
    // Makes the change durable. 1 on success; on failure the change is rolled back and the
    // connection keeps the reason.
    int commit();

private:
    CVelADOConnection& m_conn;
    bool m_active = false;
};

} // namespace velado
