#pragma once
// A fake station for the draw-order commands: the list is the database's rows, the entry and
// figures dialogs take queued answers and run the command's check as the real dialog does.

#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "events/DrawOrderHost.h"
#include "platform/prompts/Prompts.h"
#include "support/TempDatabase.h"

#include <deque>
#include <optional>

class FakeDrawOrderHost : public DrawOrderHost
{
public:
    explicit FakeDrawOrderHost(TempDatabase& db) : m_db(db) {}

    CVelADOConnection& connection() override { return m_db.conn(); }
    QWidget* dialogParent() override { return nullptr; }
    int openEventId() const override { return eventId; }
    int routineState() const override { return routine; }
    const tagEventSetup& eventSetup() const override { return setup; }
    const std::vector<tagDRAWREC>& shownEntries() const override { return rows; }
    int selectedEntry() const override { return selected; }
    void showDrawList(int selectIndex) override
    {
        rows = data::readDrawOrders(m_db.conn(), eventId, routine);
        selected = selectIndex;
        ++reloads;
    }
    void refreshRanks() override { ++rankRefreshes; }
    void reloadRosterPages() override { ++rosterReloads; }

    // Each queued form is "typed" in turn; a refused one shows its message and the next is
    // tried; with none left the dialog is cancelled.
    bool runEntryDialog(EntryMode mode, const EntryChoices& ch, EntryForm& form,
                        const EntryCheck& check) override
    {
        modes.push_back(mode);
        offered = form;
        lastChoices = ch;
        while (!forms.empty()) {
            EntryForm typed = forms.front();
            forms.pop_front();
            const QString message = check(typed);
            if (message.isEmpty()) {
                form = typed;
                return true;
            }
            Prompts::message(nullptr, message);
        }
        return false;
    }
    bool runFiguresDialog(double& score) override
    {
        figuresAsked.push_back(score);
        if (figuresAnswers.empty())
            return false;
        const std::optional<double> answer = figuresAnswers.front();
        figuresAnswers.pop_front();
        if (!answer)
            return false;
        score = *answer;
        return true;
    }

    int eventId = -1;
    int routine = kTechRoutine;
    tagEventSetup setup;
    std::vector<tagDRAWREC> rows;
    int selected = -1;
    int reloads = 0;
    int rankRefreshes = 0;
    int rosterReloads = 0;
    std::deque<EntryForm> forms;
    std::vector<EntryMode> modes;
    EntryForm offered;
    EntryChoices lastChoices;
    std::deque<std::optional<double>> figuresAnswers; // nullopt: Cancel
    std::vector<double> figuresAsked;

private:
    TempDatabase& m_db;
};

inline EntryForm Entry(const char* last, const char* first, const char* affiliation,
                       const char* drawNumber = "7", const char* ageGroup = "13-15")
{
    EntryForm f;
    f.lastName = QString::fromUtf8(last);
    f.firstName = QString::fromUtf8(first);
    f.affiliation = QString::fromUtf8(affiliation);
    f.drawNumber = QString::fromUtf8(drawNumber);
    f.ageGroup = QString::fromUtf8(ageGroup);
    return f;
}
