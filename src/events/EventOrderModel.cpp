#include "events/EventOrderModel.h"

#include "scoring/Numbers.h"
#include "scoring/RoutineScore.h"

#include <algorithm>
#include <unordered_map>

namespace events {

namespace {

QString fixed(double value, int precision)
{
    return QString::fromStdString(scoring::formatFixed(value, 0, precision));
}

// A stored row's total as the list shows it: the bonus counts once a panel has a score.
double listedTotal(const tagDRAWREC& r)
{
    return r.technical != 0.0 || r.artistic != 0.0 ? scoring::ComputeRoutineResult(r)
                                                   : scoring::routineBase(r);
}

} // namespace

EventOrderModel::EventOrderModel(QObject* parent) : controls::GridTableModel(parent)
{
    for (int c : {kDrawNumberColumn, kPanel1Column, kPanel2Column, kPenaltiesColumn, kTotalColumn})
        setRightAligned(c, true);
}

QStringList EventOrderModel::headers(int routine)
{
    const bool free = routine == kFreeRoutine;
    return {QString(),
            QString(),
            QStringLiteral("First Name"),
            QStringLiteral("Last Name"),
            QStringLiteral("Affiliation"),
            QStringLiteral("Age Group"),
            free ? QStringLiteral("Technical Merit") : QStringLiteral("Execution"),
            free ? QStringLiteral("Artistic Impression") : QStringLiteral("Overall Impression"),
            QStringLiteral("Penalties"),
            QStringLiteral("Total")};
}

int EventOrderModel::load(const std::vector<tagDRAWREC>& rows,
                          const std::vector<tagAFFILREC>& affiliations, int routine)
{
    std::unordered_map<int, QString> names;
    for (const tagAFFILREC& a : affiliations)
        names.emplace(a.affilId, QString::fromStdString(a.name));

    m_currentRows.clear();
    std::vector<controls::GridRow> grid;
    grid.reserve(rows.size());
    for (const tagDRAWREC& r : rows) {
        const auto name = names.find(r.affilId);
        if (r.status == 1)
            m_currentRows.push_back(static_cast<int>(grid.size()));
        grid.push_back(gridRow(r, name == names.end() ? QString() : name->second));
    }
    setContents(headers(routine), std::move(grid));
    return m_currentRows.empty() ? -1 : m_currentRows.front();
}

controls::GridRow EventOrderModel::gridRow(const tagDRAWREC& r, const QString& affiliation) const
{
    controls::GridRow g;
    // An entry not scored yet shows blanks where it has nothing, not 0.000 as if scored.
    const bool scored = scoring::isRoutineScored(r.technical, r.artistic);
    auto shown = [scored](double value, int precision) {
        return !scored && value == 0.0 ? QString() : fixed(value, precision);
    };
    // Built in place: a list of thousands of rows is filled without copying its texts.
    g.cells.reserve(kTotalColumn + 1);
    g.cells.emplaceBack();
    g.cells.emplaceBack(QString::number(r.drawNumber));
    g.cells.emplaceBack(QString::fromStdString(r.firstName));
    g.cells.emplaceBack(QString::fromStdString(r.lastName));
    g.cells.emplaceBack(affiliation);
    g.cells.emplaceBack(QString::fromStdString(r.ageGroup));
    g.cells.emplaceBack(shown(r.technical, 3));
    g.cells.emplaceBack(shown(r.artistic, 3));
    g.cells.emplaceBack(shown(r.timePenalties + r.techPenalties + r.teamPenalties, 1));
    g.cells.emplaceBack(shown(listedTotal(r), 3));
    g.value = r.drawOrder;
    if (r.status == 1) {
        g.background = currentColour();
        g.foreground = QColor(Qt::black);
    }
    return g;
}

void EventOrderModel::updateRow(int index, const tagDRAWREC& row, const QString& affiliation)
{
    if (index < 0 || index >= rowCount())
        return;
    const auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    const bool listed = at != m_currentRows.end() && *at == index;
    if (row.status == 1 && !listed)
        m_currentRows.insert(at, index);
    else if (row.status != 1 && listed)
        m_currentRows.erase(at);
    setRow(index, gridRow(row, affiliation));
}

void EventOrderModel::insertEntry(int index, const tagDRAWREC& row, const QString& affiliation)
{
    if (index < 0 || index > rowCount())
        return;
    const auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    for (auto it = at; it != m_currentRows.end(); ++it)
        ++*it;
    if (row.status == 1)
        m_currentRows.insert(at, index);
    insertGridRow(index, gridRow(row, affiliation));
    // Each row's value is its DRAW_ORDER, which the list keeps gapless from 1.
    setRowValuesFrom(index + 1, [](int r) { return QVariant(r + 1); });
}

void EventOrderModel::removeEntry(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    if (at != m_currentRows.end() && *at == index)
        at = m_currentRows.erase(at);
    for (auto it = at; it != m_currentRows.end(); ++it)
        --*it;
    removeGridRow(index);
    setRowValuesFrom(index, [](int r) { return QVariant(r + 1); });
}

void EventOrderModel::clear(int routine)
{
    m_currentRows.clear();
    setContents(headers(routine), {});
}

void EventOrderModel::setScoringOpen(bool open)
{
    m_scoringOpen = open;
    for (int row : m_currentRows)
        setRowColors(row, currentColour(), QColor(Qt::black));
}

QColor EventOrderModel::currentColour() const
{
    return m_scoringOpen ? QColor(Qt::green) : QColor(Qt::yellow);
}

} // namespace events
