#pragma once
// The station's QApplication: an exception that a library throws inside a command (a document
// it cannot write, memory it cannot get) ends that command, never the station. The command's
// own transaction has rolled back by then; the operator is told once the event loop runs again.

#include <QApplication>

class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
