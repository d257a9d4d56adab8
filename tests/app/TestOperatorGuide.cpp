// F1 opens the Operator's Guide from the built-in copy, with every picture it names.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/GuideWindow.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {

class OperatorGuide : public MainWindowFixture
{
};

TEST_F(OperatorGuide, F1OpensTheGuideWithItsText)
{
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.guide(), nullptr);
    EXPECT_EQ(w.command(cmd::kOperatorsGuide)->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(&w, Qt::Key_F1);
    GuideWindow* guide = w.guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), "Operator's Guide");
    const QString text = guide->text()->toPlainText();
    for (const char* heading : {"Operator's Guide", "A new event", "The draw order",
                                "Scoring a routine", "Corrections", "Reports", "Backups"})
        EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading;
    // A second F1 shows the same window; Esc closes it.
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(w.guide(), guide);
    QTest::keyClick(guide->text(), Qt::Key_Escape);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(OperatorGuide, EveryPictureIsBuiltIn)
{
    CSorvDlg w(dbPath());
    w.command(cmd::kOperatorsGuide)->trigger(); // registers the guide's resources
    QFile page(QStringLiteral(":/guide/operator-guide.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(page.readAll());
    int pictures = 0;
    static const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (auto it = image.globalMatch(markdown); it.hasNext(); ++pictures) {
        const QString path = it.next().captured(1);
        const QImage picture(QStringLiteral(":/guide/") + path);
        EXPECT_FALSE(picture.isNull()) << path.toStdString();
        // Each picture shows in the window: the browser loads it from the same place.
        ASSERT_NE(w.guide(), nullptr);
        EXPECT_FALSE(
            w.guide()->text()->loadResource(QTextDocument::ImageResource, QUrl(path)).isNull())
            << path.toStdString();
    }
    EXPECT_GE(pictures, 3);
}

// What the guide says of a matter, read from the built-in copy: the section under `heading`
// holds every one of `says` and none of `never`.
struct GuideCase
{
    const char* name;
    const char* heading;
    std::vector<const char*> says;
    std::vector<const char*> never;
};

class GuideSection : public MainWindowFixture, public ::testing::WithParamInterface<GuideCase>
{
};

TEST_P(GuideSection, SaysWhatTheStationDoes)
{
    CSorvDlg w(dbPath());
    w.command(cmd::kOperatorsGuide)->trigger(); // registers the guide's resources
    QFile page(QStringLiteral(":/guide/operator-guide.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(page.readAll());
    const int start = markdown.indexOf(QLatin1String(GetParam().heading));
    ASSERT_GE(start, 0) << GetParam().heading;
    const int end = markdown.indexOf(QStringLiteral("\n## "), start + 1);
    // Line breaks inside a paragraph do not matter.
    const QString section = markdown.mid(start, end < 0 ? -1 : end - start).simplified();
    for (const char* text : GetParam().says)
        EXPECT_TRUE(section.contains(QLatin1String(text))) << text;
    for (const char* text : GetParam().never)
        EXPECT_FALSE(section.contains(QLatin1String(text))) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Matters, GuideSection,
    ::testing::Values(
        GuideCase{"RankingCoversTheWholeEvent",
                  "## 9. The ranking",
                  {"standings of the whole event", "Age group"},
                  {"per age group"}},
        GuideCase{"CorrectionsNeedAReason",
                  "## 7. Corrections",
                  {"not stored without a reason", "Edit Age Group", "its routine"},
                  {}},
        GuideCase{"ScoreSheets", "## 10. Reports", {"Score Sheets", "every correction"}, {}},
        GuideCase{"ImportColumns",
                  "## 3. Teams and swimmers",
                  {"last_name (last, family name, surname)", "team (club, affiliation)",
                   "birth_year (birth year, YOB, born)", "comma, semicolon or tab", "age group",
                   "**Event** and **Routine** chosen"},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The team-time clock and the team penalty are grey outside Combination events: their tooltips
// say when they apply, in the guide's words.
TEST_F(OperatorGuide, TeamTimeControlsSayWhenTheyApply)
{
    CSorvDlg w(dbPath());
    w.command(cmd::kOperatorsGuide)->trigger(); // registers the guide's resources
    QFile page(QStringLiteral(":/guide/operator-guide.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(page.readAll()).simplified();
    for (const QString& name : {QStringLiteral("clock%1").arg(ctl::kTeamClock),
                                QStringLiteral("penalty%1").arg(ctl::kTeamPenalty),
                                QStringLiteral("button%1").arg(ctl::kTeamStart)}) {
        const QWidget* control = w.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        const QString tip = control->toolTip();
        const QString rule = QStringLiteral("Combination events only: ");
        const int at = tip.indexOf(rule);
        ASSERT_GE(at, 0) << tip.toStdString();
        // The sentence after it, as the guide words it.
        EXPECT_TRUE(guide.contains(tip.mid(at + rule.size()).chopped(1))) << tip.toStdString();
    }
}

} // namespace
