// Reports on paper, made offscreen as PDF files and read back with poppler's pdftotext: every
// row of a page in order and none lost or cut, the column heads after each break, the page
// furniture (meet, status, "Page k of n", time made, record head, signature lines), the paper of
// the locale, and the print and Save PDF commands of the reports dialog.
#include "QtPrint.h"
#include "ReportRows.h"
#include "ReportSeed.h"
#include "data/ConfirmationTable.h"
#include "data/MeetTable.h"
#include "data/RosterTable.h"
#include "i18n/Translators.h"
#include "platform/prompts/Prompts.h"
#include "reports/CSorvReportsDlg.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportRun.h"
#include "reports/ReportSource.h"
#include "support/TempDatabase.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using reporttest::Row;

// A PDF as poppler reads it: its page count and each page's text, laid out as printed.
struct PdfText
{
    // Zero when pdfinfo fails or prints no Pages line, so a test asserting at least one page also
    // catches a PDF that could not be read.
    int pages = 0;
    // Index 0 holds page 1.
    std::vector<QString> text; // one per page
};

// Runs a tool and returns its standard output. A run longer than 60 seconds or a nonzero exit
// gives an empty string, so callers see an empty page rather than an error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

PdfText readPdf(const QString& path)
{
    PdfText out;
    // pdfinfo prints a "Pages:" line among others; MultilineOption lets ^ match at the start of
    // that line inside the whole listing.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    out.pages = m.hasMatch() ? m.captured(1).toInt() : 0;
    // One pdftotext run per page, with -f and -l both set to that page, keeps each page's text
    // separate. -layout keeps table columns on their printed lines, and "-" sends the text to
    // standard output.
    for (int page = 1; page <= out.pages; ++page)
        out.text.push_back(
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")}));
    return out;
}

// Both tools must be found on the executable search path.
bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// "Entry 007" ...: names that sort as they are numbered.
std::string entryName(int n)
{
    // Zero-padded to three digits so text order and number order agree up to 999; 16 bytes hold
    // "Entry " plus the number and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "Entry %03d", n);
    return text;
}

class ReportOnPaper : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fails each test, rather than skipping it, when poppler's tools are missing, since every
        // check reads the PDF back.
        ASSERT_TRUE(havePoppler()) << "pdftotext and pdfinfo (poppler-utils) read the PDFs back";
        Prompts::setTestMode(true);
    }

    // An event of `entries` scored entries in the technical routine, of type `type`.
    int seed(int entries, int type, const std::string& title = "Team 13-15")
    {
        // One age group, technical weight 100% and five judges; nothing but the technical routine
        // is scored.
        tagEventSetup s;
        s.title = title;
        s.eventType = type;
        s.techPct = 100;
        s.tech.judges = 5;
        s.ageGroups[0] = "13-15";
        // The affiliation id goes into `team` so tests can add roster rows to the same
        // affiliation.
        const int id = reporttest::addEvent(db.conn(), s);
        team = reporttest::AddTeam(db.conn(), "Kestrel Aquatics");
        std::vector<tagDRAWREC> rows;
        for (int n = 1; n <= entries; ++n) {
            // The second element score, 30 + n/100, gives each entry its own total, rising with n:
            // Entry 150 has 40 + 31.5 = 71.5 and Entry 001 has 70.01. Ranked reports therefore
            // list the highest number first. The empty first name makes each entry print as its
            // number alone.
            tagDRAWREC r = Row(std::string(), entryName(n), team, "13-15", 40.0, 30.0 + n / 100.0);
            // Draw order and draw number are both n, so draw-ordered reports list entries in
            // number order.
            r.drawOrder = r.drawNumber = n;
            reporttest::SetAwards(r, 0, {8.0, 8.0, 8.0, 8.0, 8.0});
            reporttest::SetAwards(r, 1, {6.0, 6.0, 6.0, 6.0, 6.0});
            rows.push_back(r);
        }
        // EXPECT, not ASSERT, because googletest's fatal assertions only work in functions
        // returning void.
        EXPECT_TRUE(reporttest::AddDrawRows(db.conn(), id, kTechRoutine, rows));
        return id;
    }

    PdfText pdfOf(reports::ReportKind kind, int eventId, int* painted = nullptr,
                  reports::Paper paper = reports::Paper::A4,
                  const i18n::Words& words = i18n::Words())
    {
        // The callback passed to buildReport always answers true. A null report gives an empty
        // PdfText, which the callers' page-count assertions catch.
        const std::unique_ptr<reports::CGenericPrintOut> report = reports::buildReport(
            db.conn(), kind, {eventId, "Team 13-15"}, [] { return true; }, nullptr, words);
        if (!report)
            return {};
        // A fixed time string, so each page's "Made" line can be matched exactly. `painted`, when
        // given, receives a page count that the tests compare with the pages poppler reads.
        const QByteArray pdf =
            reports::reportPdf(*report, "2026-06-13 17:42:09 UTC+02:00", paper, painted);
        // Always the same file, overwritten by each call. The language test runs pdffonts on this
        // path right after pdfOf.
        const QString path = QString::fromStdString(folder.path()) + QStringLiteral("/r.pdf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            return {};
        file.close();
        return readPdf(path);
    }

    TempDatabase db;
    TempFolder folder;
    int team = -1;
};

// The entries ("Entry 001", ...) a page shows, in the order printed.
std::vector<int> entriesOn(const QString& page)
{
    // Entries come out in the order pdftotext laid them on the page, which with -layout follows
    // the printed rows.
    std::vector<int> out;
    const QRegularExpression entry(QStringLiteral("Entry (\\d{3})"));
    for (auto it = entry.globalMatch(page); it.hasNext();)
        out.push_back(it.next().captured(1).toInt());
    return out;
}

TEST_F(ReportOnPaper, TwoHundredEntriesFillEachPageAndLoseNoRow)
{
    // 200 entries, so the start list needs several pages.
    const int id = seed(200, kSolo);
    int painted = 0;
    const PdfText pdf = pdfOf(reports::ReportKind::StartList, id, &painted);
    ASSERT_GT(pdf.pages, 1);
    EXPECT_EQ(pdf.pages, painted);
    // Rows per page are taken from the first page instead of being fixed, so a change in row
    // height or margins does not break the test; more than 20 keeps pages from being nearly empty.
    const std::size_t perPage = entriesOn(pdf.text.front()).size();
    ASSERT_GT(perPage, 20u);
    // Equal rows: every page but the last is as full as the first, the last holds the rest.
    EXPECT_EQ(static_cast<std::size_t>(pdf.pages), (200 + perPage - 1) / perPage);
    std::vector<int> all;
    for (int p = 0; p < pdf.pages; ++p) {
        const QString& page = pdf.text[static_cast<std::size_t>(p)];
        const std::vector<int> rows = entriesOn(page);
        if (p + 1 < pdf.pages) {
            EXPECT_EQ(rows.size(), perPage) << "page " << p + 1;
        }
        all.insert(all.end(), rows.begin(), rows.end());
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pdf.pages)))
            << page.toStdString();
        // The column heads above the rows on every page, and the table said to go on.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Draw\\s+Swimmer\\s+"
                                                                    "Affiliation\\s+Age Group"))))
            << page.toStdString();
        // The continued heading must appear on every page from the second on, and never on the
        // first.
        EXPECT_EQ(page.contains(QStringLiteral("Technical Draw Order (continued)")), p > 0);
        EXPECT_TRUE(page.contains(QStringLiteral("Made 2026-06-13 17:42:09 UTC+02:00")));
        // The record head line: digits, a colon and 16 lowercase hex digits.
        EXPECT_TRUE(
            page.contains(QRegularExpression(QStringLiteral("Record head: \\d+:[0-9a-f]{16}"))))
            << page.toStdString();
    }
    // The concatenated pages must read 1 to 200 exactly: a row lost, repeated or moved at a break
    // changes the vector.
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(all, expected);
}

TEST_F(ReportOnPaper, ATeamAndItsMembersAreNeverSplitByAPageBreak)
{
    // 120 team entries, each followed by the team's six roster names, so a break can fall inside
    // an entry's block.
    const int id = seed(120, kTeam);
    // Every team entry lists the team's roster for the event type under its name.
    for (const char* last : {"Berg", "Lindqvist", "Okafor", "Reyes", "Sato", "Nowak"}) {
        int swimmer = 0;
        tagROSTERREC r;
        r.affilId = team;
        r.eventType = kTeam;
        r.lastName = last;
        r.firstName = "Ann";
        ASSERT_TRUE(data::addRosterRow(db.conn(), r, true, swimmer));
    }
    const PdfText pdf = pdfOf(reports::ReportKind::StartList, id);
    ASSERT_GT(pdf.pages, 1);
    // Only the first two members as printed. Counting this line instead of the entry names shows
    // that each entry's member list reached the same page as the entry.
    const QString members = QStringLiteral("Ann Berg, Ann Lindqvist");
    std::vector<int> all;
    for (const QString& page : pdf.text) {
        const std::vector<int> rows = entriesOn(page);
        all.insert(all.end(), rows.begin(), rows.end());
        // As many member lines as entries on the page: no entry left its members behind.
        EXPECT_EQ(static_cast<std::size_t>(page.count(members)), rows.size()) << page.toStdString();
    }
    ASSERT_EQ(all.size(), 120u);
    // The entries keep draw order across page breaks.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(ReportOnPaper, ResultsCarryTheMeetTheirStatusAndTheSignatureLinesOnEveryPage)
{
    const int id = seed(150, kSolo);
    // The meet's name, venue and days are written to the database before the report is built; each
    // page header must show them, with the days printed as a range.
    MeetDetails meet;
    meet.name = "Nordic Age Group Championships";
    meet.venue = "Velmora Aquatic Centre";
    meet.firstDay = "2026-06-13";
    meet.lastDay = "2026-06-15";
    ASSERT_TRUE(data::writeMeetDetails(db.conn(), meet));

    PdfText pdf = pdfOf(reports::ReportKind::TotalResults, id);
    ASSERT_GT(pdf.pages, 1);
    for (const QString& page : pdf.text) {
        EXPECT_TRUE(page.contains(QStringLiteral("Nordic Age Group Championships")));
        EXPECT_TRUE(
            page.contains(QStringLiteral("Velmora Aquatic Centre \u00b7 13\u201315 June 2026")));
        EXPECT_TRUE(page.contains(QStringLiteral("Total Results \u2014 Team 13-15")));
        // "Unofficial" must stand alone on a line of every page until results are confirmed.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("^\\s*Unofficial\\s*$"),
                                                     QRegularExpression::MultilineOption)))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Referee")));
        EXPECT_TRUE(page.contains(QStringLiteral("Chief Recorder")));
    }
    std::vector<int> ranks; // the best total first: Entry 150 down to Entry 001
    for (const QString& page : pdf.text) {
        const std::vector<int> rows = entriesOn(page);
        ranks.insert(ranks.end(), rows.begin(), rows.end());
    }
    ASSERT_EQ(ranks.size(), 150u);
    // Checked in reverse: entry numbers fall down the pages because totals rise with n.
    EXPECT_TRUE(std::is_sorted(ranks.rbegin(), ranks.rend()));

    // After the technical results are confirmed, the last page must say Official with the
    // confirming name and a minute-precision time, and "Unofficial" must be gone.
    ASSERT_TRUE(data::confirmResults(db.conn(), id, kTechRoutine, "Jane Roe"));
    pdf = pdfOf(reports::ReportKind::TotalResults, id);
    ASSERT_FALSE(pdf.text.empty());
    EXPECT_TRUE(pdf.text.back().contains(
        QRegularExpression(QStringLiteral("Official \u2014 confirmed by Jane Roe, "
                                          "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"))))
        << pdf.text.back().toStdString();
    EXPECT_FALSE(pdf.text.back().contains(QStringLiteral("Unofficial")));
}

TEST_F(ReportOnPaper, HostileNamesArePrintedAsTyped)
{
    // Title and names carry HTML markup and entities. On paper the name must print as typed, last
    // name first, neither escaped nor interpreted.
    tagEventSetup s;
    s.title = "Solo <b>&amp;";
    s.techPct = 100;
    s.tech.judges = 5;
    const int id = reporttest::addEvent(db.conn(), s);
    tagDRAWREC r = Row("<img src=x onerror=alert(1)>", "O'Brien & \"Co\"", 1, "");
    r.drawOrder = r.drawNumber = 1;
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, kTechRoutine, {r}));
    const PdfText pdf = pdfOf(reports::ReportKind::StartList, id);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(
        pdf.text[0].contains(QStringLiteral("O'Brien & \"Co\", <img src=x onerror=alert(1)>")))
        << pdf.text[0].toStdString();
}

// The paper of the locale: Letter where the C library's locales print on it, A4 elsewhere.
// Every report of the reports dialog goes on paper with every entry it lists: a report added to
// the dialog without its paper layout prints no rows.
class EveryReport : public ReportOnPaper,
                    public testing::WithParamInterface<reports::CatalogueEntry>
{
};

TEST_P(EveryReport, PutsEachOfItsEntriesOnPaper)
{
    // A duet with all three parts weighted, so each report in the catalogue has data to show.
    // There are three entries in both routines, each with figures 60 + n and technical score 40 +
    // 30 + n.
    tagEventSetup s;
    s.title = "Duet 13-15";
    s.eventType = kDuet;
    s.figuresPct = 20;
    s.techPct = 40;
    s.freePct = 40;
    s.tech.judges = 5;
    s.free.judges = 5;
    s.ageGroups[0] = "13-15";
    const int id = reporttest::addEvent(db.conn(), s);
    team = reporttest::AddTeam(db.conn(), "Kestrel Aquatics");
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        std::vector<tagDRAWREC> rows;
        for (int n = 1; n <= 3; ++n) {
            tagDRAWREC r = Row(std::string(), entryName(n), team, "13-15", 40.0, 30.0 + n);
            r.drawOrder = r.drawNumber = n;
            r.figures = 60.0 + n;
            reporttest::SetAwards(r, 0, {8.0, 8.0, 8.0, 8.0, 8.0});
            reporttest::SetAwards(r, 1, {6.0, 6.0, 6.0, 6.0, 6.0});
            rows.push_back(r);
        }
        ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, routine, rows));
    }
    const PdfText pdf = pdfOf(GetParam().kind, id);
    ASSERT_GE(pdf.pages, 1);
    std::vector<int> printed;
    for (const QString& page : pdf.text) {
        const std::vector<int> rows = entriesOn(page);
        printed.insert(printed.end(), rows.begin(), rows.end());
    }
    // Sorting and unique: a report listing an entry in several sections counts it once, so only
    // which entries appear is compared.
    std::sort(printed.begin(), printed.end());
    printed.erase(std::unique(printed.begin(), printed.end()), printed.end());
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3})) << pdf.text.front().toStdString();
    EXPECT_TRUE(pdf.text.front().contains(QStringLiteral("Page 1 of")));
}

// googletest test names allow only letters, digits and underscores, so every other character of
// the dialog name is dropped. Two dialog names that differ only in those characters would collide.
INSTANTIATE_TEST_SUITE_P(Dialog, EveryReport, testing::ValuesIn(reports::kCatalogue),
                         [](const testing::TestParamInfo<reports::CatalogueEntry>& i) {
                             std::string name;
                             for (const char* c = i.param.dialogName; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// The LC_ALL, LC_PAPER and LANG values to try, and the paper expected from them.
struct PaperCase
{
    const char* name;
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    reports::Paper paper;
};

class PaperOfLocale : public testing::TestWithParam<PaperCase>
{
};

TEST_P(PaperOfLocale, Is)
{
    // paperLocaleName chooses which of the three values counts, and paperForLocale maps that
    // locale to a paper.
    const PaperCase& c = GetParam();
    EXPECT_EQ(reports::paperForLocale(reports::paperLocaleName(c.lcAll, c.lcPaper, c.lang)),
              c.paper);
}

// LC_ALL beats LC_PAPER, which beats LANG, and empty values fall through. The C locale and no
// locale at all both give A4, and an "@" modifier does not hide the country.
INSTANTIATE_TEST_SUITE_P(
    Locales, PaperOfLocale,
    testing::Values(
        PaperCase{"UnitedStates", "", "", "en_US.UTF-8", reports::Paper::Letter},
        PaperCase{"Germany", "", "", "de_DE.UTF-8", reports::Paper::A4},
        PaperCase{"CanadaFrench", "", "", "fr_CA", reports::Paper::Letter},
        PaperCase{"PaperOverridesLanguage", "", "en_GB.UTF-8", "en_US.UTF-8", reports::Paper::A4},
        PaperCase{"AllOverridesPaper", "es_MX.UTF-8", "de_DE.UTF-8", "", reports::Paper::Letter},
        PaperCase{"Modifier", "", "", "de_DE@euro", reports::Paper::A4},
        PaperCase{"PlainC", "C.UTF-8", "", "en_US.UTF-8", reports::Paper::A4},
        PaperCase{"Nothing", "", "", "", reports::Paper::A4}),
    [](const testing::TestParamInfo<PaperCase>& i) { return std::string(i.param.name); });

TEST_F(ReportOnPaper, LetterAndA4PagesHaveTheirOwnSizes)
{
    const int id = seed(3, kSolo);
    // pdfinfo's page-size line ends in "(A4)" or "(letter)"; each round overwrites the same file.
    for (const auto& [paper, size] :
         {std::pair{reports::Paper::A4, QStringLiteral("(A4)")},
          std::pair{reports::Paper::Letter, QStringLiteral("(letter)")}}) {
        const std::unique_ptr<reports::CGenericPrintOut> report = reports::buildReport(
            db.conn(), reports::ReportKind::StartList, {id, "Solo"}, [] { return true; });
        ASSERT_TRUE(report);
        const QString path = QString::fromStdString(folder.path()) + QStringLiteral("/p.pdf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reports::reportPdf(*report, "", paper));
        file.close();
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(size)) << info.toStdString();
    }
}

TEST_F(ReportOnPaper, PrintGoesToTheChosenPrinterOnceAndCancelPrintsNothing)
{
    const int id = seed(30, kSolo);
    const QString out = QString::fromStdString(folder.path()) + QStringLiteral("/printed.pdf");
    reports::ReportRun run(db.conn(), QString::fromStdString(folder.path()), {}, nullptr);
    run.setPaper(reports::Paper::Letter);
    int asked = 0;
    QPageLayout offered;
    // Receives the printer before anything prints: it records the layout offered, sends the output
    // to a PDF file and returns true to go ahead.
    const auto toFile = [&](QPrinter& printer) {
        ++asked;
        offered = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    };
    // One event printed with the callback's consent must return 1 and call it exactly once.
    EXPECT_EQ(run.print(static_cast<int>(reports::ReportKind::TotalResults), {{id, "Team 13-15"}},
                        toFile),
              1);
    EXPECT_EQ(asked, 1);
    // The paper set on the run is on the printer before the callback sees it.
    EXPECT_EQ(offered.pageSize().id(), QPageSize::Letter);
    const PdfText pdf = readPdf(out);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.text[0].contains(QStringLiteral("Chief Recorder")));

    // The file is removed first, so the check below proves the declined print wrote nothing.
    QFile::remove(out);
    EXPECT_EQ(run.print(static_cast<int>(reports::ReportKind::TotalResults), {{id, "Team 13-15"}},
                        [](QPrinter&) { return false; }),
              0);
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ReportOnPaper, SavePdfWritesBesideThePageInTheEventsFolder)
{
    const int id = seed(5, kSolo);
    std::vector<QString> opened;
    // The dialog's open callback records each path it is handed and returns true.
    CSorvReportsDlg dialog(db.conn(),
                           [&](const QString& path) { return opened.push_back(path), true; });
    // Widgets are found by object name, so renaming them in the dialog breaks this test.
    dialog.findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"))
        ->setText(QString::fromStdString(folder.path()));
    dialog.findChild<QComboBox*>(QStringLiteral("reportCombo"))
        ->setCurrentIndex(static_cast<int>(reports::ReportKind::TechnicalByRank));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("eventList"));
    // The seeded event is the only one, so the first item is it.
    list->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("savePdfButton")),
                      Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // The PDF is named after the chosen report and lands in the folder typed into the edit.
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/Technical Results by Rank.pdf")))
        << opened[0].toStdString();
    const PdfText pdf = readPdf(opened[0]);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(
        pdf.text[0].contains(QStringLiteral("Technical Results - By Rank \u2014 Team 13-15")));
    // Ranked, so the highest total, Entry 005, comes first.
    EXPECT_EQ(entriesOn(pdf.text[0]), (std::vector<int>{5, 4, 3, 2, 1}));
    (void)id;
}

} // namespace

namespace {

// Results on paper in another language: every page's furniture in its words, and its letters
// drawn from a font that has them (Cyrillic from DejaVu Sans, Japanese and Chinese from Noto Sans
// CJK), so poppler reads the words back from the glyphs.
struct PaperLanguage
{
    const char* code;
    const char* font; // a font the PDF embeds for the language's letters
};

class ReportOnPaperIn : public ReportOnPaper, public testing::WithParamInterface<PaperLanguage>
{
};

TEST_P(ReportOnPaperIn, EveryPageInItsWordsWithItsGlyphs)
{
    const int id = seed(150, kSolo);
    const i18n::Words words = i18n::wordsFor(GetParam().code);
    // wordsFor must hand back the language asked for, not some other one.
    ASSERT_EQ(words.code(), GetParam().code);
    // Looks up a source string in the "reports" context.
    const auto text = [&](const char* source) {
        return QString::fromStdString(words.translate("reports", source));
    };
    int painted = 0;
    const PdfText pdf =
        pdfOf(reports::ReportKind::TotalResults, id, &painted, reports::Paper::A4, words);
    ASSERT_GT(pdf.pages, 1);
    ASSERT_EQ(pdf.pages, painted);
    for (int page = 1; page <= pdf.pages; ++page) {
        // Noto Sans CJK draws an ideograph and the radical of the same shape with one glyph,
        // which poppler reads back as the radical: NFKC folds the Kangxi radicals, and a radical
        // of the supplement block stands for any ideograph.
        const QString shown =
            pdf.text[static_cast<std::size_t>(page - 1)].normalized(QString::NormalizationForm_KC);
        for (const QString& word :
             {text("Total Results"), text("Unofficial"), text("Referee"), text("Chief Recorder"),
              text("Rank"), text("Page %1 of %2").arg(page).arg(pdf.pages)}) {
            // An empty translation would build an empty pattern that matches any page, so it fails
            // here first.
            EXPECT_NE(word, QString()) << page;
            QString pattern;
            // Each character of the word's NFKC form becomes one pattern piece: whitespace matches
            // any run of whitespace, a Han ideograph matches itself or any character of U+2E80 to
            // U+2EFF, and everything else is escaped to match literally.
            for (const QChar ch : word.normalized(QString::NormalizationForm_KC)) {
                if (ch.isSpace())
                    pattern += QStringLiteral("\\s+"); // pdftotext may widen a gap
                else if (ch.script() == QChar::Script_Han)
                    pattern += QStringLiteral("[%1\\x{2E80}-\\x{2EFF}]").arg(ch);
                else
                    pattern += QRegularExpression::escape(QString(ch));
            }
            EXPECT_TRUE(shown.contains(QRegularExpression(pattern)))
                << word.toStdString() << " on page " << page << ":\n"
                << shown.toStdString();
        }
        // The English "Referee" must be gone from every page, so an untranslated signature line
        // fails even where the translated words also appear.
        EXPECT_FALSE(shown.contains(QStringLiteral("Referee"))) << page;
    }
    const QString path = QString::fromStdString(folder.path()) + QStringLiteral("/r.pdf");
    // pdffonts lists the fonts embedded in the r.pdf that pdfOf just wrote; the expected font name
    // must be among them.
    EXPECT_TRUE(run(QStringLiteral("pdffonts"), {path}).contains(QLatin1String(GetParam().font)))
        << run(QStringLiteral("pdffonts"), {path}).toStdString();
}

// Each language code becomes its test name, so codes must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReportOnPaperIn,
    testing::Values(PaperLanguage{"fr", "DejaVuSans"}, PaperLanguage{"ru", "DejaVuSans"},
                    PaperLanguage{"ja", "NotoSansCJK"}, PaperLanguage{"zh_CN", "NotoSansCJK"}),
    [](const testing::TestParamInfo<PaperLanguage>& info) { return std::string(info.param.code); });

} // namespace
