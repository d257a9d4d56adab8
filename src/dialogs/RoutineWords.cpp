#include "dialogs/RoutineWords.h"

#include "scoring/EntryNames.h"

#include <QCoreApplication>

namespace dialogs {

namespace {
// The words scoring::routineName() gives, here for the translation tools.
[[maybe_unused]] const char* const kRoutineWords[] = {
    QT_TRANSLATE_NOOP("dialogs::Routine", "Technical routine"),
    QT_TRANSLATE_NOOP("dialogs::Routine", "Free routine")};
} // namespace

QString routineText(int routine)
{
    return QCoreApplication::translate("dialogs::Routine", scoring::routineName(routine));
}

} // namespace dialogs
