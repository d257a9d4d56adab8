// The event windows in another language: the Event Order page, the event wizard and the event
// picker follow a language installed while they are open, keep their object and accessible
// names, show their refusals in that language, and come back to English byte for byte.
#include "EventTestSupport.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/CSorvEventWizard.h"
#include "events/CSorvOpenEventDlg.h"
#include "events/EntryCommandIds.h"
#include "events/EventFieldRules.h"
#include "events/EventWords.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWizard>
#include <memory>
#include <string>

namespace {

class EventLanguages : public EventTest
{
protected:
    void TearDown() override
    {
        m_translators.install("en");
        EventTest::TearDown();
    }

    bool install(const std::string& code)
    {
        const bool done = m_translators.install(code);
        QCoreApplication::processEvents(); // the windows hear of it
        return done;
    }

    // Every text a window shows: title, labels, buttons, group boxes, list items, headings and
    // menu commands, in widget order.
    static QStringList shownTexts(QWidget* window)
    {
        QStringList t{window->windowTitle()};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<QLabel*>(w))
                t << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                t << b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                t << g->title();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i)
                    t << c->itemText(i);
            else if (auto* h = qobject_cast<QHeaderView*>(w))
                for (int s = 0; s < h->count(); ++s)
                    t << h->model()->headerData(s, h->orientation()).toString();
            else if (auto* m = qobject_cast<QMenu*>(w))
                for (QAction* a : m->actions())
                    t << a->text();
        }
        if (auto* wizard = qobject_cast<QWizard*>(window))
            for (int id : wizard->pageIds())
                t << wizard->page(id)->title() << wizard->page(id)->subTitle();
        return t;
    }

    static QStringList names(QWidget* window)
    {
        QStringList t;
        for (QWidget* w : window->findChildren<QWidget*>())
            t << w->objectName() + QLatin1Char('=') + w->accessibleName();
        t.sort(); // scroll areas may rebuild their parts in another order
        return t;
    }

    i18n::Translators m_translators;
};

// Each window opened in English follows every shipped language at once: its words change (most
// of them), its names do not, and English comes back exactly as it was.
TEST_F(EventLanguages, TheEventWindowsFollowEachLanguageAtOnceAndComeBackToEnglish)
{
    CSorvDlgEventOrder page;
    CSorvEventWizard wizard(CSorvEventWizard::Create, tagEventSetup(), {});
    CSorvOpenEventDlg picker;
    picker.setCaptions(QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Copy Event"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Copy"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Cancel"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Delete"));
    QWidget* const windows[] = {&page, &wizard, &picker};
    std::vector<QStringList> english, englishNames;
    for (QWidget* w : windows) {
        english.push_back(shownTexts(w));
        englishNames.push_back(names(w));
    }
    // The English the tests and tools find the widgets by.
    EXPECT_EQ(page.button(cmd::kBackToNext), nullptr);
    EXPECT_EQ(page.button(cmd::kAddSwimmer)->text(), QStringLiteral("Add"));
    EXPECT_EQ(page.command(cmd::kBackToNext)->text(), QStringLiteral("&Back To Next"));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Event Wizard"));
    EXPECT_EQ(picker.findChild<QAbstractButton*>(QStringLiteral("actionButton"))->accessibleName(),
              QStringLiteral("Copy event"));

    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(install(l.code)) << l.code;
        for (std::size_t i = 0; i < std::size(windows); ++i) {
            const QStringList shown = shownTexts(windows[i]);
            ASSERT_EQ(shown.size(), english[i].size()) << l.code << " window " << i;
            int changed = 0, worded = 0;
            for (int k = 0; k < shown.size(); ++k) {
                // Numbers ("1:", "5%") and blanks are the same in every language.
                const bool hasWord =
                    english[i][k].contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
                worded += hasWord;
                changed += hasWord && shown[k] != english[i][k];
            }
            // Most words differ from English ("Date", "Total", "Solo" may not).
            EXPECT_GE(changed * 3, worded * 2)
                << l.code << " window " << i << ": " << shown.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(names(windows[i]), englishNames[i]) << l.code << " window " << i;
        }
        EXPECT_EQ(page.button(cmd::kAddSwimmer)->text(),
                  QCoreApplication::translate("CSorvDlgEventOrder", "Add"))
            << l.code;
        EXPECT_EQ(page.command(cmd::kBackToNext)->text(),
                  QCoreApplication::translate("CSorvDlgEventOrder", "&Back To Next"))
            << l.code;
        EXPECT_EQ(wizard.windowTitle(),
                  QCoreApplication::translate("CSorvEventWizard", "Event Wizard"))
            << l.code;
    }
    ASSERT_TRUE(install("en"));
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        EXPECT_EQ(shownTexts(windows[i]), english[i]) << "window " << i;
        EXPECT_EQ(names(windows[i]), englishNames[i]) << "window " << i;
    }
}

// A refusal of the wizard's first page is shown in the language installed, and in English as
// written; the event type chosen in a translated list is still stored as its number.
TEST_F(EventLanguages, TheWizardRefusesInTheLanguageShownAndStoresTheSameSetup)
{
    struct Case
    {
        const char* code;
        const char* name; // typed as the event name
    } cases[] = {{"en", ""}, {"fr", ""}, {"ja", ""}, {"en", "Duo 12-13"}, {"ru", "Дуэт 12-13"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(install(c.code)) << c.code;
        Prompts::clearShown();
        CSorvEventWizard wizard(CSorvEventWizard::Create, tagEventSetup(),
                                [](const std::string&) { return false; });
        wizard.show();
        QWidget* page = wizard.page(CSorvEventWizard::kEventPage);
        page->findChild<QLineEdit*>(QStringLiteral("eventNameEdit"))
            ->setText(QString::fromUtf8(c.name));
        auto* type = page->findChild<QComboBox*>(QStringLiteral("eventTypeBox"));
        type->setCurrentIndex(kTrio);
        EXPECT_EQ(type->currentText(), events::eventTypeName(kTrio)) << c.code;
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        if (*c.name == '\0') {
            ASSERT_FALSE(Prompts::shown().isEmpty()) << c.code;
            const QString expected =
                std::string(c.code) == "en"
                    ? QString::fromLatin1(events::kMsgNoName)
                    : QCoreApplication::translate("events", events::kMsgNoName);
            EXPECT_EQ(Prompts::shown().last(), expected) << c.code;
            if (std::string(c.code) != "en")
                EXPECT_NE(expected, QString::fromLatin1(events::kMsgNoName)) << c.code;
            EXPECT_EQ(wizard.currentId(), CSorvEventWizard::kEventPage) << c.code;
        } else {
            EXPECT_TRUE(Prompts::shown().isEmpty()) << c.code;
            EXPECT_EQ(wizard.currentId(), CSorvEventWizard::kTechPage) << c.code;
            const tagEventSetup s = wizard.setup();
            EXPECT_EQ(s.eventType, kTrio) << c.code;
            EXPECT_EQ(s.title, c.name) << c.code;
            EXPECT_EQ(s.freePct, 100) << c.code; // "100%" is read the same in any language
        }
    }
}

// The event types as the lists show them follow the stored names one for one.
TEST_F(EventLanguages, EventTypeNamesInEnglishAreTheStoredNames)
{
    for (int t = 0; t < kEventTypeCount; ++t)
        EXPECT_EQ(events::eventTypeName(t),
                  QString::fromLatin1(kEventTypeNames[static_cast<std::size_t>(t)]));
    EXPECT_TRUE(events::eventTypeName(-1).isEmpty());
    EXPECT_TRUE(events::eventTypeName(kEventTypeCount).isEmpty());
    for (const char* code : {"de", "ja"}) {
        ASSERT_TRUE(install(code));
        for (int t = 0; t < kEventTypeCount; ++t)
            EXPECT_EQ(
                events::eventTypeName(t),
                QCoreApplication::translate("events", kEventTypeNames[static_cast<std::size_t>(t)]))
                << code;
        EXPECT_NE(events::eventTypeName(kTeam), QStringLiteral("Team")) << code;
    }
}

// A command's words as a message names them: without the shortcut's "&" (or its "(&B)").
QString commandWords(const char* context, const char* source)
{
    QString text = QCoreApplication::translate(context, source);
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
    return text.remove(QLatin1Char('&'));
}

// Messages elsewhere that tell the operator to use a command of the Event Order page name it
// with the command's own words in every language.
TEST_F(EventLanguages, MessagesNameThePageCommandsInTheirOwnWords)
{
    const struct
    {
        const char* context;
        const char* message;
        const char* command;
        const char* commandContext;
    } cases[] = {
        {"SwimmerFlow",
         "Unable to change states when scoring is open! Finish scoring or choose Back to Next",
         "&Back To Next", "CSorvDlgEventOrder"},
        {"SwimmerFlow",
         "The entry being scored is no longer in the draw order; nothing was stored. Choose "
         "Back to Next.",
         "&Back To Next", "CSorvDlgEventOrder"},
        {"MeetSession",
         "Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next",
         "&Back To Next", "CSorvDlgEventOrder"},
        {"events::ConfirmResults",
         "An entry of %1 is being scored. Accept it, or choose Back To Next, before its results "
         "are confirmed.",
         "&Back To Next", "CSorvDlgEventOrder"},
        {"status",
         "No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list > "
         "Add Swimmer",
         "Add", "CSorvDlgEventOrder"},
        {"status",
         "No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list > "
         "Add Swimmer",
         "&Add Swimmer", "CSorvDlgEventOrder"},
    };
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        ASSERT_TRUE(install(l.code)) << l.code;
        for (const auto& c : cases) {
            const QString message = QCoreApplication::translate(c.context, c.message);
            const QString words = commandWords(c.commandContext, c.command);
            EXPECT_TRUE(message.contains(words, Qt::CaseInsensitive))
                << l.code << ": \"" << message.toStdString() << "\" does not name \""
                << words.toStdString() << "\"";
        }
    }
}

} // namespace
