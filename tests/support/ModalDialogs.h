#pragma once
// Working modal dialogs from a test: a driver that works a dialog from a zero-delay timer queued
// before its exec(), a clean-up that closes whatever was left open, and readable Qt texts in
// failure output.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

// Readable texts in failure output.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Stale drivers of an earlier test must not touch a later test's dialogs.
inline int& modalGeneration()
{
    static int generation = 0;
    return generation;
}

// Closes every modal dialog still up, so a failed step cannot hang the test binary.
inline void closeModals()
{
    for (int i = 0; i < 10; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        w->close();
    }
}

// Looks for the modal widget named `objectName` every `intervalMs` (0: each event-loop turn),
// `looks` times at most; runs `step` on it (the step must close it), else closes what is up.
inline void driveModal(const QString& objectName, std::function<void(QWidget*)> step,
                       int intervalMs, int looks, int generation)
{
    QTimer::singleShot(intervalMs, [=] {
        if (generation != modalGeneration())
            return;
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && w->objectName() == objectName) {
            step(w);
            if (w->isVisible()) {
                ADD_FAILURE() << objectName.toStdString() << " was left open";
                w->close();
            }
            return;
        }
        if (looks > 0)
            driveModal(objectName, step, intervalMs, looks - 1, generation);
        else
            closeModals();
    });
}

// Runs `step` on the modal widget named `objectName` once its exec() shows it; the step must
// close it. Gives up (and closes what is up) after a bounded number of event-loop turns.
inline void whenModal(const QString& objectName, std::function<void(QWidget*)> step,
                      int turns = 200)
{
    driveModal(objectName, std::move(step), 0, turns, modalGeneration());
}

// The same for a dialog that comes after work on another thread (a check after start): looks
// every 10 ms for up to `ms` milliseconds, however fast the event loop turns meanwhile.
inline void whenModalWithin(const QString& objectName, std::function<void(QWidget*)> step,
                            int ms = 10000)
{
    driveModal(objectName, std::move(step), 10, ms / 10, modalGeneration());
}
