// The import, draw, history and judges' devices windows follow the language while open: every
// text a person reads changes at once, the names tests and tools find the parts by stay, and
// English comes back byte for byte.
#include "DeskSideWindows.h"

#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "interchange/ImportPreviewModel.h"
#include "platform/prompts/Prompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

struct DeskSideCase
{
    const char* name;
    std::function<std::unique_ptr<QWidget>(QWidget*)> open;
    const char* context; // of the window title
    const char* title;   // its English source; "%1" is the entry's name
    // A text the window builds from its parts (a refusal, a seat, a method), as shown and as it
    // should read in the language installed.
    std::function<std::pair<QString, QString>(QWidget*)> built;
};

QString tl(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

QString cellOf(QWidget* window, const char* view, int row, int column)
{
    auto* v = window->findChild<QTableView*>(QLatin1String(view));
    return v ? v->model()->index(row, column).data().toString() : QString();
}

std::pair<QString, QString> importRefusal(QWidget* w)
{
    // The meet has no event "Duet A": the first line is refused, saying so in the language.
    return {cellOf(w, "importPreview", 0, interchange::ImportPreviewModel::Detail),
            tl("interchange", "the event \"%1\" is not in the meet").arg("Duet A")};
}

std::pair<QString, QString> drawMethod(QWidget* w)
{
    auto* random = w->findChild<QAbstractButton*>(QStringLiteral("drawRandom"));
    return {random ? random->text() : QString(), tl("interchange", "Random order")};
}

std::pair<QString, QString> historySource(QWidget* w)
{
    // Newest first: the correction is the second row; its source is stored, the mark is not.
    return {cellOf(w, "historyTable", 1, audit::HistoryModel::Source),
            tl("audit::HistoryModel", "%1 (correction)").arg("Edit Score")};
}

std::pair<QString, QString> judgeSeat(QWidget* w)
{
    return {cellOf(w, "judgeSeats", 0, 0),
            tl("judges::JudgesDialog", "Judge %1 — %2")
                .arg(QStringLiteral("1"), tl("scoring", "Technical Merit"))};
}

// What a person reads: the title, labels, buttons, drop-down items, column headings and cells.
QStringList shownTexts(QWidget* window)
{
    QStringList t{window->windowTitle()};
    for (QLabel* l : window->findChildren<QLabel*>())
        t << l->text();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        t << b->text() << b->toolTip();
    for (QComboBox* c : window->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    for (QTableView* v : window->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c)
            t << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                t << m->index(r, c).data().toString();
    }
    return t;
}

QStringList names(QWidget* window)
{
    QStringList t;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            t << w->objectName();
    t.sort();
    return t;
}

class DeskSideLanguages : public testing::TestWithParam<DeskSideCase>
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        Prompts::setTestMode(true);
    }
    void TearDown() override
    {
        m_translators.install("en");
        Prompts::setTestMode(false);
    }

    TempFolder m_settings;
    i18n::Translators m_translators;
};

TEST_P(DeskSideLanguages, FollowsEachLanguageWhileOpen)
{
    std::unique_ptr<QWidget> window = GetParam().open(nullptr);
    window->show();
    QCoreApplication::processEvents();
    const QStringList english = shownTexts(window.get());
    const QStringList englishNames = names(window.get());
    // The history's title names the entry.
    const auto named = [](QString title) {
        return title.contains(QLatin1String("%1")) ? title.arg(QStringLiteral("Ana Ruiz")) : title;
    };
    ASSERT_EQ(window->windowTitle(), named(QString::fromUtf8(GetParam().title)));
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(m_translators.install(l.code)) << l.code;
        QCoreApplication::processEvents();
        const QString title =
            named(QCoreApplication::translate(GetParam().context, GetParam().title));
        EXPECT_EQ(window->windowTitle(), title) << l.code;
        EXPECT_NE(title, english.front()) << l.code;
        // Most of what is read changes; names from the meet and the file, numbers and times
        // stay as they are.
        const QStringList shown = shownTexts(window.get());
        ASSERT_EQ(shown.size(), english.size()) << l.code;
        int changed = 0;
        for (int i = 0; i < shown.size(); ++i)
            changed += shown[i] != english[i];
        const int readable = static_cast<int>(english.size() - english.count(QString()));
        EXPECT_GE(changed * 3, readable) << l.code << "\n"
                                         << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(names(window.get()), englishNames) << l.code;
        const auto [built, expected] = GetParam().built(window.get());
        EXPECT_EQ(built, expected) << l.code;
    }
    ASSERT_TRUE(m_translators.install("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTexts(window.get()), english);
    EXPECT_EQ(names(window.get()), englishNames);
    const auto [built, expected] = GetParam().built(window.get());
    EXPECT_EQ(built, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DeskSideLanguages,
    testing::Values(DeskSideCase{"ImportEntries", deskside::openImport,
                                 "interchange::ImportEntriesDialog", "Import Entries",
                                 importRefusal},
                    DeskSideCase{"DrawStartOrder", deskside::openDraw,
                                 "interchange::DrawStartOrderDialog", "Draw Start Order",
                                 drawMethod},
                    DeskSideCase{"History", deskside::openHistory, "audit::HistoryDialog",
                                 "History - %1", historySource},
                    DeskSideCase{"JudgesDevices", deskside::openJudges, "judges::JudgesDialog",
                                 "Judges' Devices", judgeSeat}),
    [](const testing::TestParamInfo<DeskSideCase>& info) { return std::string(info.param.name); });

} // namespace
