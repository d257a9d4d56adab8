#pragma once
// Words of the event windows kept outside any window: the event types as the lists show them,
// and the refusal texts of the plain rules (marked with AQ_TRANSLATE_NOOP("events", ...) where
// they are written), each shown in the installed language. What is stored stays English.

#include <QString>

namespace events {

// The context the plain rules' texts are translated in.
inline constexpr const char* kWordsContext = "events";

// An event type's name (Records.h kEventTypeNames) in the installed language; empty for a type
// out of range.
QString eventTypeName(int eventType);
// A text marked with AQ_TRANSLATE_NOOP("events", ...) in the installed language.
QString eventsText(const char* source);

} // namespace events
