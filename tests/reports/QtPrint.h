/*
 * PrintTo overloads make GoogleTest failure messages show QString and QStringList values as quoted
 * text.
 */
#pragma once
// Readable GoogleTest output for Qt strings.

#include <QString>
#include <QStringList>
#include <ostream>

// Placed in Qt's namespace so argument-dependent lookup finds them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}
QT_END_NAMESPACE
