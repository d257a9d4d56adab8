#pragma once
// "Confirm Results...": the referee confirms one routine of one event in their name, and its
// results become official on every page, PDF and live page ("Official — confirmed by <name>,
// <time>"). The confirmation is refused while that routine has an entry being scored, and asked
// about when entries have no score yet or the routine was confirmed before. A later change of
// the routine's results withdraws the confirmation (data/ConfirmationTable.h); a correction of
// official results needs a reason (officialResultsNote). Adds its command to the Event menu.

#include "i18n/Words.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class CVelADOConnection;
class QWidget;

namespace events {

// What the command needs of the desk; every member must be set.
struct ConfirmDesk
{
    std::function<int()> openEventId;  // -1 when none
    std::function<int()> routineState; // the routine being run
    // Whether an entry of this event and routine is being scored now.
    std::function<bool(int eventId, int routine)> beingScored;
    // Told after a confirmation is stored, for the features that follow the meet.
    std::function<void(int eventId)> confirmed;
};

inline constexpr const char* kMsgNoReferee = AQ_TRANSLATE_NOOP(
    "events", "Type the referee's name: results are confirmed in the referee's name.");

// Why a correction of these routines of the event needs a reason: "the technical results of
// \"Solo 13-15\" are official (confirmed by Jane Roe)"; empty when none of them is official.
QString officialResultsNote(CVelADOConnection& c, int eventId, const std::vector<int>& routines);

class ConfirmResults : public QObject
{
    Q_OBJECT
public:
    // The connection, the window and whatever the desk's members reach must outlive this.
    ConfirmResults(CVelADOConnection& c, QWidget* window, ConfirmDesk desk);

    // The menu command: the "Confirm Results" dialog over the window.
    void showDialog();
    // Confirms the routine's results in the referee's name, after the checks and questions
    // above (asked over `parent`). True when stored (said); false when refused (said) or not
    // wanted.
    bool confirm(int eventId, int routine, const QString& referee, QWidget* parent);

private:
    void addMenuCommand();

    CVelADOConnection& m_conn;
    QPointer<QWidget> m_window;
    ConfirmDesk m_desk;
};

} // namespace events
