#pragma once
// The fields of the "Add/Insert Swimmer" dialog as values, its five modes, and what the dialog
// is offered to choose from. Shared by the dialog and the draw-order commands.

#include "data/Records.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class EntryMode
{
    Add,        // every field (team bonus only for a team event)
    AgeGroup,   // "Edit Age Group"
    DrawNumber, // "Edit Draw Order"
    Names,      // "Edit Names": last name, first name, affiliation
    TeamBonus   // "Team Bonus"
};

struct EntryForm
{
    QString lastName;
    QString firstName;
    QString affiliation;
    QString ageGroup;
    QString drawNumber;
    double teamBonus = 0.0;
    // Why a team bonus or an age group is corrected (those modes ask for it; never empty then).
    QString reason;
};

// What the dialog's boxes list, and the look-up behind choosing a last name.
struct EntryChoices
{
    std::vector<tagROSTERREC> roster;      // the event type's swimmers, in table order
    std::vector<tagAFFILREC> affiliations; // every affiliation, in table order
    QStringList ageGroups;                 // the event's non-empty age-group names
    bool teamEvent = false;                // enables the team bonus
    // The entry an edit mode changes, "3. Emma Lindahl (Velmora Aquatics)", and its routine
    // ("Free routine"): the corrections name them in their titles.
    QString subject;
    QString routine;
    // Looks up the same person's row in the event's other routine (age group, team bonus).
    std::function<std::optional<tagDRAWREC>(const EntryForm&)> otherRoutineRow;
};

// Checks the fields on OK: empty when accepted (it may tidy the form, e.g. an empty
// affiliation becomes "Unattached"), else the message to show while the dialog stays open.
using EntryCheck = std::function<QString(EntryForm&)>;

// The team-bonus box's choices, 0.00 to 1.00.
inline const QStringList& teamBonusChoices()
{
    static const QStringList choices = {QStringLiteral("   0.00"), QStringLiteral("   0.25"),
                                        QStringLiteral("   0.50"), QStringLiteral("   0.75"),
                                        QStringLiteral("   1.00")};
    return choices;
}
