#include "events/EventWords.h"

#include "data/Records.h"

#include <QCoreApplication>
#include <cstring>

namespace events {

namespace {

// The translation tools find the names here; the table must follow kEventTypeNames.
const char* const kTypeNames[kEventTypeCount] = {
    QT_TRANSLATE_NOOP("events", "Solo"), QT_TRANSLATE_NOOP("events", "Duet"),
    QT_TRANSLATE_NOOP("events", "Trio"), QT_TRANSLATE_NOOP("events", "Team"),
    QT_TRANSLATE_NOOP("events", "Combination")};

// Texts written where no window is (the meet file's tables, the scoring rules) that the event
// windows show: the translation tools find them here, under the same English.
[[maybe_unused]] const char* const kShownHere[] = {
    QT_TRANSLATE_NOOP("events", "ERROR: Unable to save the event!"),
    QT_TRANSLATE_NOOP("events", "Invalid score, please re-enter"),
    QT_TRANSLATE_NOOP("events", "Technical routine"), QT_TRANSLATE_NOOP("events", "Free routine")};

} // namespace

QString eventTypeName(int eventType)
{
    if (eventType < 0 || eventType >= kEventTypeCount)
        return QString();
    const char* name = kEventTypeNames[static_cast<std::size_t>(eventType)];
    // A name the table does not hold shows in English rather than under another's translation.
    if (std::strcmp(name, kTypeNames[eventType]) != 0)
        return QString::fromLatin1(name);
    return QCoreApplication::translate(kWordsContext, name);
}

QString eventsText(const char* source)
{
    return QCoreApplication::translate(kWordsContext, source);
}

} // namespace events
