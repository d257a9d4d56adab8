// The import's texts a window shows in another language: English by default, byte for byte as
// the command line prints them, and a translation's places filled in its own order.
#include "interchange/EntryImport.h"
#include "interchange/EntryLines.h"
#include "interchange/Wording.h"

#include <gtest/gtest.h>
#include <map>

using namespace interchange;

namespace {

// A language whose texts are set by the test: each source mapped to its "translation".
i18n::Words wordsOf(std::map<std::string, std::string> texts)
{
    return i18n::Words("xx", [texts = std::move(texts)](const char* context, const char* source) {
        EXPECT_STREQ(context, kWordingContext);
        const auto it = texts.find(source);
        return it == texts.end() ? std::string() : it->second;
    });
}

struct FillCase
{
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

class FillTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillTest, PutsEachValueInItsPlaceOnce)
{
    const FillCase& c = GetParam();
    std::string out;
    switch (c.values.size()) {
    case 1:
        out = filled(c.text, {c.values[0]});
        break;
    case 2:
        out = filled(c.text, {c.values[0], c.values[1]});
        break;
    default:
        out = filled(c.text, {});
    }
    EXPECT_EQ(out, c.filled);
}

INSTANTIATE_TEST_SUITE_P(Texts, FillTest,
                         testing::Values(FillCase{"%1 as %2", {"Club", "team"}, "Club as team"},
                                         // A translation may put the places in another order.
                                         FillCase{"%2 : %1", {"Club", "team"}, "team : Club"},
                                         // A value holding a place marker stays as it is.
                                         FillCase{"%1 as %2", {"%2", "team"}, "%2 as team"},
                                         // A place with no value, a lone % and a % at the end stay.
                                         FillCase{"%1 of %3 at 50%", {"a"}, "a of %3 at 50%"},
                                         FillCase{"100%", {}, "100%"}));

TEST(ImportWording, EnglishIsAsTheCommandLinePrintsIt)
{
    ImportPlan plan;
    plan.newEntries = 3;
    plan.newSwimmers = 2;
    plan.newTeams = 1;
    plan.lines.resize(2);
    plan.lines[0].outcome = Outcome::Exists;
    plan.lines[1].outcome = Outcome::Refused;
    EXPECT_EQ(planSummary(plan), "3 entries, 2 swimmers and 1 teams to add; 1 lines already in the "
                                 "meet; 1 lines refused. Nothing is imported while a line is "
                                 "refused.");
    plan.fileError = "The file is empty";
    EXPECT_EQ(planSummary(plan), "The file is empty; nothing can be imported.");
    EXPECT_EQ(outcomeText(Outcome::Exists), "Already exists");

    const EntryLines lines =
        readEntryLines("Last name;Club\nKim;Orcas\n", LineDefaults{"Solo", "free"});
    EXPECT_EQ(describeColumns(lines), "Columns: \"Last name\" as last_name, \"Club\" as team; "
                                      "the event chosen for the whole file; the routine chosen "
                                      "for the whole file");
}

TEST(ImportWording, AnotherLanguageGetsItsWordsAndKeepsTheFilesNames)
{
    const i18n::Words words = wordsOf({
        {"%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines "
         "refused.",
         "refusées : %5 ; à ajouter : %1/%2/%3 ; déjà là : %4."},
        {"Nothing is imported while a line is refused.", "Rien."},
        {"Columns: %1", "Colonnes : %1"},
        {"\"%1\" as %2", "« %1 » comme %2"},
        {"Already exists", "Existe déjà"},
        {"the birth year \"%1\" is not a year", "l'année « %1 » n'en est pas une"},
        {"Line %1: %2", "Ligne %1 : %2"},
        {"; the known columns are %1", " ; colonnes connues : %1"},
        {"the column \"%1\" is missing", "la colonne « %1 » manque"},
        {"(or %1)", "(ou %1)"},
    });
    ImportPlan plan;
    plan.newEntries = 3;
    plan.newSwimmers = 2;
    plan.newTeams = 1;
    plan.lines.resize(1);
    plan.lines[0].outcome = Outcome::Refused;
    EXPECT_EQ(planSummary(plan, words), "refusées : 1 ; à ajouter : 3/2/1 ; déjà là : 0. Rien.");
    EXPECT_EQ(outcomeText(Outcome::Exists, words), "Existe déjà");
    // A text without a translation shows in English.
    EXPECT_EQ(outcomeText(Outcome::Add, words), "Add");

    // The file's column names and the known columns' names stay as written.
    const EntryLines known =
        readEntryLines("Last name;Club\nKim;Orcas\n", LineDefaults{"S", "free"});
    EXPECT_EQ(describeColumns(known, words),
              "Colonnes : « Last name » comme last_name, « Club » comme team; the event chosen "
              "for the whole file; the routine chosen for the whole file");

    // A refused line's reason and a refused header, the file's own text kept as it is.
    const EntryLines refused =
        readEntryLines("Last name;Birth year\nKim;19%2x\n", LineDefaults{"S", "free"}, words);
    ASSERT_EQ(refused.refused.size(), 1u) << refused.fileError;
    EXPECT_EQ(refused.refused[0].reason, "l'année « 19%2x » n'en est pas une");
    const EntryLines noName = readEntryLines("Club\nOrcas\n", LineDefaults{"S", "free"}, words);
    EXPECT_EQ(noName.fileError.rfind("Ligne 1 : la colonne « last_name » manque ; colonnes "
                                     "connues : event (ou competition), routine, ",
                                     0),
              0u)
        << noName.fileError;
    // The same in English, as the command line prints it.
    EXPECT_EQ(readEntryLines("Club\nOrcas\n", LineDefaults{"S", "free"})
                  .fileError.rfind("Line 1: the column \"last_name\" is missing; the known "
                                   "columns are event (or competition), routine, ",
                                   0),
              0u);
}

} // namespace
