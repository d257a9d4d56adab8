/*
 * Builds the figures grid's rows from one routine's draw rows, and saves the grid by matching each
 * stored row to a grid row on its listed name and affiliation id. Both directions build the name
 * with nameText, so a person read into the grid is found again on saving.
 */
#include "events/FiguresGrid.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "scoring/EntryNames.h"
#include "scoring/FiguresRules.h"

#include <QHash>
#include <unordered_map>
#include <utility>

namespace {

QString nameText(const tagDRAWREC& r)
{
    return QString::fromStdString(scoring::listName(r.lastName, r.firstName));
}

} // namespace

std::vector<FiguresGridRow> loadFiguresGrid(CVelADOConnection& c, int eventId, int routine)
{
    // Team names are read once into a map, so each row finds its team by lookup; an unknown
    // AFFIL_ID gives an empty team.
    std::unordered_map<int, QString> teams;
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.emplace(a.affilId, QString::fromStdString(a.name));
    std::vector<FiguresGridRow> rows;
    for (const tagDRAWREC& r : data::readDrawOrders(c, eventId, routine)) {
        FiguresGridRow g;
        g.draw = QString::number(r.drawNumber);
        g.name = nameText(r);
        const auto team = teams.find(r.affilId);
        g.affil = team == teams.end() ? QString() : team->second;
        g.age = QString::fromStdString(r.ageGroup);
        g.figure = QString::fromStdString(scoring::formatFiguresCell(r.figures));
        g.value = r.figures;
        g.affilId = r.affilId;
        rows.push_back(std::move(g));
    }
    return rows;
}

int saveFiguresGrid(CVelADOConnection& c, int eventId, const std::vector<FiguresGridRow>& rows,
                    const std::string& reason)
{
    // Each person's score, looked up once per stored row (a search of the grid for each row
    // was rows x rows); a later grid row of the same person replaces an earlier one.
    QHash<std::pair<QString, int>, double> byPerson;
    byPerson.reserve(static_cast<qsizetype>(rows.size()));
    // insert replaces the value of an existing key, which makes the last grid row of a person the
    // one saved.
    for (const FiguresGridRow& g : rows)
        byPerson.insert({g.name, g.affilId}, g.value);
    return data::updateEventFigures(
        c, eventId,
        [&](const tagDRAWREC& r) -> std::optional<double> {
            // A stored row whose person has no grid row gets no value.
            const auto found = byPerson.constFind({nameText(r), r.affilId});
            return found == byPerson.cend() ? std::nullopt : std::optional<double>(*found);
        },
        {"figures grid", reason});
}
