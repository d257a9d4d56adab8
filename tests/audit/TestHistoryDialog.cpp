// The history of an entry: its records newest first, in a named table a screen reader reads.
#include "audit/HistoryDialog.h"
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "support/TempDatabase.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QTableView>
#include <gtest/gtest.h>

// Two entries of event 3 get a technical penalty each, and only Ana's entry also gets a panel
// correction, so Ana's history should hold exactly two records and none of Bo's.
TEST(HistoryDialog, ListsTheEntrysRecordsNewestFirstInANamedTable)
{
    TempDatabase db;
    // The second row shares the event and type, so its penalty record sits in the same table and
    // must be filtered out by name.
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                  "FNAME, LNAME) VALUES (3, 0, 1, 'Ana', 'Ruiz'), "
                                  "(3, 0, 2, 'Bo', 'Lind')"));
    // This is Ana's first record, so in newest-first order it ends up in row 1.
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 3, 0, 1, 1.0, 0.0, 0.0));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 3, 0, 2, 0.5, 0.0, 0.0)); // another entry
    // The correction is written after the penalty, so it is the newest record and lands in row 0;
    // its source and reason come back in the Source and Reason columns.
    ASSERT_TRUE(data::correctPanel(db.conn(), 3, 0, 1, 1, {9.0}, 0.0, {"Edit Score", "typo"}));

    tagDRAWREC ana;
    ana.firstName = "Ana";
    ana.lastName = "Ruiz";
    // readAudit selects records by event, type and the entry's names, which is what leaves Bo's
    // penalty out and the row count at 2.
    audit::HistoryDialog dlg(QStringLiteral("Ana Ruiz"),
                             data::readAudit(db.conn(), 3, 0, ana.firstName, ana.lastName));
    EXPECT_EQ(dlg.windowTitle(), "History - Ana Ruiz");
    // Looking the table up by its object name checks that the name a screen reader or test tool
    // finds and the dialog's own accessor point to the same widget.
    QTableView* table = dlg.findChild<QTableView*>("historyTable");
    ASSERT_EQ(table, dlg.table());
    EXPECT_EQ(table->accessibleName(), "Changes of Ana Ruiz, newest first");
    QAbstractItemModel* model = table->model();
    // In Warning mode the tester reports model inconsistencies as warnings while the queries below
    // run, instead of stopping the test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "What");
    EXPECT_EQ(model->index(0, audit::HistoryModel::What).data().toString(),
              "Mark, panel 2, judge 1");
    EXPECT_EQ(model->index(0, audit::HistoryModel::New).data().toString(), "9.0");
    // An empty old value is read through AccessibleTextRole as "none", so a screen reader
    // announces something for the blank cell.
    EXPECT_EQ(model->index(0, audit::HistoryModel::Old).data(Qt::AccessibleTextRole).toString(),
              "none");
    EXPECT_EQ(model->index(0, audit::HistoryModel::Source).data().toString(),
              "Edit Score (correction)");
    EXPECT_EQ(model->index(0, audit::HistoryModel::Reason).data().toString(), "typo");
    EXPECT_EQ(model->index(1, audit::HistoryModel::What).data().toString(), "Technical penalty");
}

// The "What" column names the change in the language shown, at once when it changes, from the
// stored value, which stays as it was; English comes back byte for byte.
TEST(HistoryDialog, TheWhatColumnFollowsEachLanguageAndTheRecordKeepsItsWords)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                  "FNAME, LNAME) VALUES (3, 0, 1, 'Ana', 'Ruiz')"));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 3, 0, 1, 1.0, 0.0, 0.0));
    ASSERT_TRUE(data::correctPanel(db.conn(), 3, 0, 1, 1, {9.0}, 0.0, {"Edit Score", "typo"}));
    // Reads the "What" text as written in the database, so the end of the test can prove that
    // switching languages rewrote nothing stored.
    const auto stored = [&] {
        QStringList whats;
        for (const audit::AuditRecord& r : data::readAudit(db.conn(), 3, 0, "Ana", "Ruiz"))
            whats << QString::fromStdString(r.what);
        return whats;
    };
    const QStringList before = stored();
    audit::HistoryDialog dlg(QStringLiteral("Ana Ruiz"),
                             data::readAudit(db.conn(), 3, 0, "Ana", "Ruiz"));
    QAbstractItemModel* model = dlg.table()->model();
    // Re-reads the displayed "What" column on every call, so each language switch is seen in the
    // same model.
    const auto whats = [&] {
        QStringList t;
        for (int row = 0; row < model->rowCount(); ++row)
            t << model->index(row, audit::HistoryModel::What).data().toString();
        return t;
    };
    const QStringList english = whats();
    ASSERT_EQ(english, QStringList({"Mark, panel 2, judge 1", "Technical penalty"}));
    // A change the window has no name for (a later kind of record) shows as stored.
    audit::AuditRecord later;
    later.what = "Start time";
    later.panel = 1;
    // A single hand-built record whose kind the model has no name for; the loop expects it to read
    // "Start time 1" in every language.
    audit::HistoryDialog other(QStringLiteral("Ana Ruiz"), {later});
    const auto otherWhat = [&] {
        return other.table()->model()->index(0, audit::HistoryModel::What).data().toString();
    };
    i18n::Translators translators;
    // Translating in the "audit::HistoryModel" context from the same catalog lets the expected
    // text be built without hard-coding any language.
    const auto tl = [](const char* source) {
        return QCoreApplication::translate("audit::HistoryModel", source);
    };
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(translators.install(l.code)) << l.code;
        // Gives the language-change notification from the new translator time to reach the model
        // before the column is read.
        QCoreApplication::processEvents();
        // With English strings, "%1, panel %2, judge %3" filled with "Mark", "2", "1" gives "Mark,
        // panel 2, judge 1", the text row 0 shows.
        const QStringList expected{tl("%1, panel %2, judge %3").arg(tl("Mark"), "2", "1"),
                                   tl("Technical penalty")};
        EXPECT_EQ(whats(), expected) << l.code;
        EXPECT_EQ(otherWhat(), QStringLiteral("Start time 1")) << l.code;
        // Fails for a language whose catalog leaves these strings untranslated, which would
        // otherwise let the equality above pass trivially.
        EXPECT_NE(expected, english) << l.code;
    }
    // Going back to English must restore the first reading exactly, and the stored words must be
    // unchanged after every switch.
    ASSERT_TRUE(translators.install("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(whats(), english);
    EXPECT_EQ(stored(), before);
}
