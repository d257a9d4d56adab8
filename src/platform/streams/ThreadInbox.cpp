/*
 * Lets any thread hand functions to the thread this QObject lives on. post() queues them under a
 * mutex and wakes the thread with one empty custom event. event() swaps out the whole queue and
 * runs it in order. run() builds on post() and blocks the caller until its function has run.
 */
#include "platform/streams/ThreadInbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <condition_variable>

namespace streams {

namespace {
const QEvent::Type kWake = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

void ThreadInbox::post(std::function<void()> fn)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(fn));
        // Only the first post since the last drain sends an event. For example, three posts before
        // the thread wakes give one event and a batch of three.
        wake = !m_wakePending;
        m_wakePending = true;
    }
    if (wake)
        QCoreApplication::postEvent(this, new QEvent(kWake));
}

void ThreadInbox::run(const std::function<void()>& fn)
{
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    // The lambda refers to locals on the caller's stack; these stay alive because the caller waits
    // for done.
    post([&] {
        fn();
        std::lock_guard<std::mutex> lock(m);
        done = true;
        cv.notify_one();
    });
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return done; });
}

bool ThreadInbox::event(QEvent* e)
{
    if (e->type() != kWake)
        return QObject::event(e);
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_queue);
        // The flag is cleared before the batch runs, so a function that posts again triggers a
        // fresh event instead of being lost.
        m_wakePending = false;
    }
    for (std::function<void()>& fn : batch)
        fn();
    return true;
}

} // namespace streams
