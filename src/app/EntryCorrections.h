#pragma once
// The corrections of a stored row from the "Event Order" page's entry menu: one panel's marks
// and score ("Edit Technical/Artistic Score..."), or its penalties ("Edit Penalties..."), each
// with the operator's reason, written with its record of change; the list, the ranking and the
// entry panel follow.

#include <QString>

class DrawOrderHost;
class ScoringDesk;
class Station;
class StationView;

class EntryCorrections
{
public:
    // Everything given must outlive the corrections.
    EntryCorrections(Station& station, StationView& view, DrawOrderHost& entries,
                     ScoringDesk& scoring);

    // The selected row's panel (0 first) or its penalties; nothing without a selection.
    void editScores(int panel);
    void editPenalties();

private:
    // "3. Emma Lindahl (Velmora Aquatics)": the list's row at `index` as the corrections name it.
    QString entryLabel(int index) const;

    Station& m_station;
    StationView& m_view;
    DrawOrderHost& m_entries;
    ScoringDesk& m_scoring;
};
