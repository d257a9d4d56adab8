#pragma once
// Runs functions on the thread this object lives on. The functions cross under a std::mutex and
// the Qt event that wakes the thread carries nothing, so the hand-over is ordered for thread
// checkers too, not only in fact.

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace streams {

class ThreadInbox : public QObject
{
public:
    explicit ThreadInbox(QObject* parent = nullptr) : QObject(parent) {}

    // Any thread: `fn` runs later on this object's thread, in posting order. Functions still
    // queued when the object is destroyed are dropped.
    void post(std::function<void()> fn);
    // Any thread: runs `fn` on this object's thread and returns when it has run (at once when
    // called there). The object's thread must not be waiting on the caller.
    void run(const std::function<void()>& fn);

protected:
    bool event(QEvent* e) override;

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
    bool m_wakePending = false;
};

} // namespace streams
