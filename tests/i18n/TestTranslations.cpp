// The translations built into the program: installing and removing them, the first-start choice,
// and a report written in another language while the windows stay in theirs.
#include "i18n/LanguageChoice.h"
#include "i18n/LanguageDialog.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "reports/CSorvPOStartList.h"
#include "reports/HtmlText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Looks a text up through the translators installed in the application, as the windows do.
QString translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Counts the LanguageChange events a widget is sent.
class LanguageChanges : public QObject
{
public:
    // The filter returns false, so each event is counted and still reaches the widget.
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::LanguageChange;
        return false;
    }
};

class Translations : public testing::Test
{
protected:
    // Reinstalling en after each test leaves the application untranslated for the next one, even
    // when an assertion ended the test early.
    void TearDown() override { m_translators.install("en"); }
    i18n::Translators m_translators;
};

// For each shipped code, a station text, a report text and one of Qt's own texts come back
// unchanged exactly when the code is the source language. That shows both the station's and Qt's
// translators were installed.
TEST_F(Translations, EachShippedLanguageTranslatesTheStationAndQtAndEnglishRemovesThem)
{
    QWidget widget;
    LanguageChanges changes;
    widget.installEventFilter(&changes);
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        const std::string code = l.code;
        ASSERT_TRUE(m_translators.install(code)) << code;
        EXPECT_EQ(m_translators.current(), code);
        const bool english = code == i18n::kSourceLanguage;
        EXPECT_EQ(translated("CSorvDlg", "E&xit") == QStringLiteral("E&xit"), english) << code;
        EXPECT_EQ(translated("reports", "Start List") == QStringLiteral("Start List"), english)
            << code;
        // Qt's own buttons follow.
        EXPECT_EQ(translated("QPlatformTheme", "Cancel") == QStringLiteral("Cancel"), english)
            << code;
    }
    // LanguageChange reaches the widget through the event loop, so the queued events are processed
    // before the count is read.
    QCoreApplication::processEvents();
    EXPECT_GE(changes.count, 1);
    ASSERT_TRUE(m_translators.install("en"));
    EXPECT_EQ(translated("CSorvDlg", "&Options"), QStringLiteral("&Options"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Each refused code, among them the locale-style "de_DE" and the path-like "../fr", returns false
// and leaves German both as current() and in the texts shown.
TEST_F(Translations, AnUnknownLanguageIsRefusedAndTheCurrentOneKept)
{
    ASSERT_TRUE(m_translators.install("de"));
    const QString german = translated("CSorvDlg", "&Options");
    for (const char* code : {"xx", "", "de_DE", "../fr"}) {
        EXPECT_FALSE(m_translators.install(code)) << code;
        EXPECT_EQ(m_translators.current(), "de");
        EXPECT_EQ(translated("CSorvDlg", "&Options"), german);
    }
}

// The mnemonic '&' survives inside the brackets while the letters "xit" are replaced.
TEST_F(Translations, ThePseudoLanguageAccentsEveryText)
{
    ASSERT_TRUE(m_translators.install(i18n::kPseudoLanguage));
    const QString text = translated("CSorvDlg", "E&xit");
    EXPECT_TRUE(text.startsWith(QLatin1Char('['))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1Char(']'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('&')));
    EXPECT_FALSE(text.contains(QLatin1String("xit")));
}

struct ChoiceCase
{
    // nullptr skips rememberLanguage, so the settings file holds no choice.
    const char* stored; // nullptr: nothing stored
    QStringList desktop;
    const char* language;
};

class FirstStart : public testing::TestWithParam<ChoiceCase>
{
};

// Each case gets a fresh INI file in its own temporary directory, so no stored choice carries over
// between cases.
TEST_P(FirstStart, TheStoredChoiceElseTheDesktopElseEnglish)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    if (GetParam().stored)
        i18n::rememberLanguage(settings, GetParam().stored);
    EXPECT_EQ(i18n::chosenLanguage(settings, GetParam().desktop), GetParam().language);
}

// A stored code wins over the desktop, even "en"; a stored code the station does not ship is
// passed over, so "tlh" gives way to the desktop's ja.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStart,
    testing::Values(ChoiceCase{nullptr, {}, "en"}, ChoiceCase{nullptr, {"ru-RU"}, "ru"},
                    ChoiceCase{nullptr, {"nl-NL", "it-IT"}, "it"},
                    ChoiceCase{"es", {"ru-RU"}, "es"}, ChoiceCase{"en", {"ru-RU"}, "en"},
                    // A stored code the station does not speak (an older or edited file).
                    ChoiceCase{"tlh", {"ja-JP"}, "ja"}, ChoiceCase{"en_XA", {}, "en"}));

// Built for "ru", the dialog selects Русский. Installing fr and processing events retitles it
// through the "i18n::LanguageDialog" context, while item 0 keeps its own name.
TEST_F(Translations, TheLanguageDialogListsEachLanguageInItsOwnNameAndFollowsTheLanguage)
{
    i18n::LanguageDialog dialog("ru");
    ASSERT_EQ(dialog.list()->count(), static_cast<int>(i18n::shippedLanguages().size()));
    EXPECT_EQ(dialog.list()->currentItem()->text(), QStringLiteral("Русский"));
    EXPECT_EQ(dialog.chosen(), "ru");
    const QString english = dialog.windowTitle();
    ASSERT_TRUE(m_translators.install("fr"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), translated("i18n::LanguageDialog", "Language"));
    EXPECT_NE(dialog.windowTitle(), english);
    // The languages keep their own names.
    EXPECT_EQ(dialog.list()->item(0)->text(), QStringLiteral("English"));
}

// A report built before and after installing Russian gives the same bytes, so its text does not
// come from the installed translators; without Words the page starts with a bare "<HTML>".
TEST_F(Translations, AReportIsWrittenInItsOwnLanguageWhateverTheWindowsShow)
{
    reports::ReportEvent event;
    event.title = "Duet 12-13";
    event.setup.eventType = kDuet;
    event.setup.techPct = 50;
    event.setup.freePct = 50;
    tagDRAWREC row;
    row.lastName = "Dupont";
    row.firstName = "Anne";
    row.ageGroup = "12-13";
    const reports::CSorvPOStartList english(event, {row}, {row}, {});
    // The windows in Russian do not change an English report.
    ASSERT_TRUE(m_translators.install("ru"));
    const reports::CSorvPOStartList again(event, {row}, {row}, {});
    // Both pages get the same "now" stamp, so their bytes can be compared.
    EXPECT_EQ(again.pageBytes("now"), english.pageBytes("now"));
    EXPECT_EQ(english.pageBytes("now").rfind("<HTML>", 0), 0u);

    // With French Words the page declares lang="fr" and shows each heading translated and escaped;
    // its title is the translated "Start List", yet its CSV equals the English one.
    const i18n::Words french = i18n::wordsFor("fr");
    const reports::CSorvPOStartList page(event, {row}, {row}, {}, {}, french);
    const std::string bytes = page.pageBytes("now");
    EXPECT_EQ(bytes.rfind("<HTML lang=\"fr\">", 0), 0u);
    for (const char* source : {"Start List", "Technical Draw Order", "Free Draw Order", "Draw",
                               "Swimmer", "Affiliation", "Age Group"}) {
        const std::string text = french.translate("reports", source);
        EXPECT_NE(text, source);
        // Pages are ASCII: the text comes as character references.
        EXPECT_NE(bytes.find(reports::htmlEscape(text)), std::string::npos) << text;
    }
    EXPECT_EQ(page.title(), french.translate("reports", "Start List"));
    // The CSV keeps its English heads for the programs that read it.
    EXPECT_EQ(page.csv(), english.csv());
    // wordsFor gives the hyphen tag for zh_CN and the source language both for en and for the
    // unknown "xx".
    EXPECT_EQ(i18n::wordsFor("zh_CN").tag(), "zh-CN");
    EXPECT_TRUE(i18n::wordsFor("en").isSource());
    EXPECT_TRUE(i18n::wordsFor("xx").isSource());
}

} // namespace
