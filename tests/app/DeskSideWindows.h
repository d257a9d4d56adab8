#pragma once
// The windows of the import, the draw, the change record's history and the judges' devices, each
// opened on what it needs (a meet file, an entries file with a refused line, a desk of two panels
// of five judges) and owning it, for the language tests.

#include "audit/HistoryDialog.h"
#include "interchange/DrawStartOrderDialog.h"
#include "interchange/ImportEntriesDialog.h"
#include "judges/JudgeDevices.h"
#include "judges/JudgesFeature.h"
#include "support/TempDatabase.h"

#include <QString>
#include <fstream>
#include <memory>
#include <string>

namespace deskside {

// What the dialogs below read and write, made before the dialog (a base built first).
struct MeetFile
{
    MeetFile()
    {
        // One good line and one refused (no such event), so the preview shows both.
        std::ofstream(entries) << "event,routine,last_name,first_name,team\n"
                                  "Duet A,technical,Lee,Ann,Orcas\n"
                                  "Duet A,free,Kim,Jo,Dolphins\n";
    }
    TempDatabase db;
    std::string entries = db.folder() + "/club.csv";
};

class ImportWindow : private MeetFile, public interchange::ImportEntriesDialog
{
public:
    explicit ImportWindow(QWidget* parent)
        : ImportEntriesDialog(MeetFile::db.conn(), QString::fromStdString(MeetFile::entries),
                              parent)
    {
    }
};

class DrawWindow : private MeetFile, public interchange::DrawStartOrderDialog
{
public:
    explicit DrawWindow(QWidget* parent)
        : DrawStartOrderDialog(MeetFile::db.conn(), request(), "Duet A", parent)
    {
    }

private:
    static interchange::DrawRequest request()
    {
        interchange::DrawRequest r;
        r.eventId = 1;
        r.routine = kFreeRoutine;
        r.seed = 18446744073709551615ull;
        return r;
    }
};

inline std::vector<audit::AuditRecord> someRecords()
{
    audit::AuditRecord mark;
    mark.recordId = 1;
    mark.timeLocal = "2026-05-02 10:15:00";
    mark.what = "Mark";
    mark.panel = 2;
    mark.judge = 4;
    mark.oldValue = "7.5";
    mark.newValue = "8.0";
    mark.source = "Edit Score";
    mark.correction = 1;
    mark.reason = "typed in the wrong box";
    audit::AuditRecord penalty = mark;
    penalty.recordId = 2;
    penalty.what = "Time penalty";
    penalty.panel = penalty.judge = 0;
    penalty.routine = kFreeRoutine;
    penalty.oldValue.clear();
    penalty.newValue = "1.0";
    penalty.correction = 0;
    penalty.source = "typed at the desk";
    penalty.reason.clear();
    return {mark, penalty};
}

// A desk scoring a free routine with two panels of five judges.
class FiveJudgeDesk : public judges::MarkDesk
{
public:
    std::optional<judges::ScoredEntry> scoredEntry() const override { return std::nullopt; }
    int seatJudges() const override { return 5; }
    int seatPanels() const override { return 2; }
    int seatRoutine() const override { return kFreeRoutine; }
    std::string markBoxText(int, int) const override { return {}; }
    std::string currentEntryTitle() const override { return {}; }
    judges::Landing landDeviceMark(int, int, const std::string&, const std::string&,
                                   std::string&) override
    {
        return judges::Landing::NotScoring;
    }
};

struct Desk
{
    FiveJudgeDesk desk;
    judges::JudgeDevices devices{desk};
};

class JudgesWindow : private Desk, public judges::JudgesDialog
{
public:
    explicit JudgesWindow(QWidget* parent)
        : JudgesDialog(Desk::devices, Desk::desk, QStringLiteral("http://192.168.1.20:8080/judge"),
                       parent)
    {
    }
};

inline std::unique_ptr<QWidget> openImport(QWidget* parent)
{
    return std::make_unique<ImportWindow>(parent);
}
inline std::unique_ptr<QWidget> openDraw(QWidget* parent)
{
    return std::make_unique<DrawWindow>(parent);
}
inline std::unique_ptr<QWidget> openHistory(QWidget* parent)
{
    return std::make_unique<audit::HistoryDialog>(QStringLiteral("Ana Ruiz"), someRecords(),
                                                  parent);
}
inline std::unique_ptr<QWidget> openJudges(QWidget* parent)
{
    return std::make_unique<JudgesWindow>(parent);
}

} // namespace deskside
