#pragma once
// A routine's name as the correction dialogs show it, in the language installed.

#include <QString>

namespace dialogs {

// "Technical routine" or "Free routine" (any routine but the technical one), translated.
QString routineText(int routine);

} // namespace dialogs
