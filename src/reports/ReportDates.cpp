/*
 * Formats the meet's days in a report language. The source language goes to meetDaysText. Any
 * other code gets a QLocale, whose long date format is stripped of its weekday and then applied to
 * each ISO day.
 */
#include "reports/ReportDates.h"

#include "i18n/Languages.h"
#include "reports/MeetHeading.h"

#include <QDate>
#include <QLocale>

namespace reports {

namespace {

// The language's long date form less its weekday: "dddd, d MMMM yyyy" becomes "d MMMM yyyy".
QString dayFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Removing "dddd" can leave a leading ", " or a trailing separator, which the two loops trim.
    format.remove(QStringLiteral("dddd"));
    while (!format.isEmpty() && (format.front() == u',' || format.front().isSpace()))
        format.remove(0, 1);
    while (!format.isEmpty() && (format.back() == u',' || format.back().isSpace()))
        format.chop(1);
    return format;
}

std::string dayText(const QLocale& locale, const QString& format, const std::string& day)
{
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    // Only a ten-character, valid ISO date is reformatted; an empty or otherwise written day comes
    // back unchanged.
    if (day.size() != 10 || !date.isValid())
        return day;
    return locale.toString(date, format).toStdString();
}

} // namespace

std::string meetDaysIn(const std::string& code, const std::string& firstDay,
                       const std::string& lastDay)
{
    if (code == i18n::kSourceLanguage)
        return meetDaysText(firstDay, lastDay);
    const QLocale locale(QString::fromStdString(code));
    const QString format = dayFormat(locale);
    const std::string first = dayText(locale, format, firstDay);
    if (lastDay.empty() || lastDay == firstDay)
        return first;
    const std::string last = dayText(locale, format, lastDay);
    // When the first day is empty, only the last day is shown.
    return first.empty() ? last : first + " \u2013 " + last;
}

} // namespace reports
