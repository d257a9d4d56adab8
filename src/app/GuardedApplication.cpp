/*
 * Wraps every event delivery in a try block. A std::exception from a handler is logged and
 * reported, and the event counts as unhandled.
 */
#include "app/GuardedApplication.h"

#include "platform/prompts/Prompts.h"

#include <QTimer>
#include <exception>
#include <iostream>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("The command failed and changed nothing (%1). The meet "
                                            "goes on.")
                                 .arg(QString::fromLocal8Bit(e.what()));
        std::cerr << "Aquavox: " << text.toStdString() << std::endl;
        // The zero timer opens the box on a later loop pass, outside the failed handler.
        QTimer::singleShot(0, this, [text] { Prompts::message(nullptr, text, Prompts::Critical); });
    }
    return false;
}
