// Writes what the screenshots of the reports in other languages are taken from: for each language
// named, the reports dialog as the station shows it in that language (a PNG) and the technical
// results by rank of a small scored meet as a report page in that language (an HTML page with its
// logo, for headless Chromium to render).
// Usage: report_language_shots OUTPUT_FOLDER CODE...   (scripts/language-shots.sh runs it)
#include "ReportRows.h"
#include "ReportSeed.h"
#include "data/MeetTable.h"
#include "data/Schema.h"
#include "i18n/Translators.h"
#include "reports/CSorvReportsDlg.h"
#include "reports/ReportLanguage.h"
#include "reports/ReportRun.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <clocale>
#include <iostream>

namespace {

struct Swimmer
{
    const char* first;
    const char* last;
    int team; // index into kTeams
    double base;
};

const Swimmer kSwimmers[] = {{"Emma", "Lindahl", 0, 8.1}, {"Chi", "Okafor", 1, 7.9},
                             {"Sofia", "Reyes", 1, 7.6},  {"Nora", "Berg", 0, 7.7},
                             {"Aiko", "Sato", 2, 7.4},    {"Léa", "Dubois", 1, 7.0}};

const char* const kTeams[] = {"Velmora Aquatics", "Harbour Synchro", "Lakeside Swim Club"};

void markPanel(tagDRAWREC& r, int panel, double base, int seed)
{
    double sum = 0.0;
    for (int judge = 1; judge <= 5; ++judge) {
        const double mark = base + ((seed * 7 + judge * 3 + panel * 5) % 7 - 3) / 10.0;
        r.judge(panel, judge) = mark;
        sum += mark;
    }
    (panel == 0 ? r.technical : r.artistic) = sum / 5.0 * 5.0;
}

// The meet: its details and one solo event scored in both routines. The event's id, or -1.
int seedMeet(CVelADOConnection& c)
{
    MeetDetails meet;
    meet.name = "Nordic Age Group Championships";
    meet.venue = "Velmora Aquatic Centre";
    meet.firstDay = "2026-12-14";
    meet.lastDay = "2026-12-15";
    std::vector<int> teams;
    for (const char* name : kTeams)
        teams.push_back(reporttest::AddTeam(c, name));
    if (!data::writeMeetDetails(c, meet))
        return -1;
    tagEventSetup solo;
    solo.title = "Solo 13-15";
    solo.techPct = solo.freePct = 50;
    solo.tech.judges = solo.free.judges = 5;
    solo.tech.panels = solo.free.panels = 2;
    solo.ageGroups[0] = "13-15";
    const int id = reporttest::addEvent(c, solo);
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        std::vector<tagDRAWREC> rows;
        int order = 0;
        for (const Swimmer& s : kSwimmers) {
            tagDRAWREC r =
                reporttest::Row(s.first, s.last, teams[static_cast<size_t>(s.team)], "13-15");
            r.drawOrder = r.drawNumber = ++order;
            markPanel(r, 0, s.base + routine * 0.1, order + routine);
            markPanel(r, 1, s.base - 0.2, order * 3 + routine);
            rows.push_back(r);
        }
        if (!reporttest::AddDrawRows(c, id, routine, rows))
            return -1;
    }
    return id;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 3) {
        std::cerr << "usage: report_language_shots OUTPUT_FOLDER CODE...\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    // The remembered report language goes to a settings file of this run, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());
    CVelADOConnection c;
    if (!work.isValid() ||
        !c.ConnectMSAccess(work.filePath(QStringLiteral("Sorv.db")).toStdString(), 0, "") ||
        !data::ensureSchema(c))
        return 1;
    const int eventId = seedMeet(c);
    if (eventId < 0)
        return 1;
    const int byRank = static_cast<int>(reports::ReportKind::TechnicalByRank);
    i18n::Translators translators;
    for (int a = 2; a < argc; ++a) {
        const std::string code = argv[a];
        if (!translators.install(code))
            return 1;
        reports::saveReportLanguage(data::readMeetIdentity(c).meetId, code);
        // The dialog as the operator leaves it before Create: a report, the event, a language.
        CSorvReportsDlg dialog(c, [](const QString&) { return true; });
        dialog.findChild<QComboBox*>(QStringLiteral("reportCombo"))->setCurrentIndex(byRank);
        // A folder of no one in particular, not this machine's.
        dialog.findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"))
            ->setText(QStringLiteral("/home/recorder/Aquavox Reports"));
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("eventList"));
        list->topLevelItem(0)->setSelected(true);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 480)));
        dialog.show();
        QApplication::processEvents();
        const QString shot =
            out.filePath(QStringLiteral("reports-dialog-%1.png").arg(QString::fromStdString(code)));
        if (!dialog.grab().save(shot))
            return 1;
        std::cout << shot.toStdString() << "\n";

        const QString pages =
            out.filePath(QStringLiteral("pages-%1").arg(QString::fromStdString(code)));
        reports::ReportRun run(
            c, pages, [](const QString&) { return true; }, nullptr);
        run.setWords(i18n::wordsFor(code));
        if (run.create(byRank, {{eventId, "Solo 13-15"}}) != 1)
            return 1;
        std::cout << run.writtenPages().front().toStdString() << "\n";
    }
    return 0;
}
