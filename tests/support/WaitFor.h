#pragma once
// A bounded wait for something a real device or another thread brings about, with the caller's
// events running meanwhile. False when `limitMs` passed first; use with ASSERT_TRUE/EXPECT_TRUE
// (Qt's QTRY macros report to QTest, not to GoogleTest, and would let a test pass).

#include <QDeadlineTimer>
#include <QTest>

template <typename Pred> bool waitFor(Pred done, int limitMs = 5000)
{
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
    }
    return true;
}
