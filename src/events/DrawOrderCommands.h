#pragma once
// The "Event Order" page's entry commands without the page: add and insert through the entry
// dialog, delete, move, the four field edits and the per-competitor figures. Each change is one
// transaction; a refused or failed step shows its message and leaves the tables as they were.

#include "data/DrawOrderTable.h"
#include "events/EntryForm.h"

class DrawOrderHost;

class DrawOrderCommands
{
public:
    static const char* const kMsgNoLastName;
    static const char* const kMsgDuplicate;
    static const char* const kMsgBadDrawNumber;
    static const char* const kMsgNoAgeGroup;
    static const char* const kMsgNoDeleteSelection;
    static const char* const kMsgConfirmDelete;
    static const char* const kMsgNoMoveSelection;
    static const char* const kMsgTopUp;
    static const char* const kMsgBottomDown;
    static const char* const kMsgMoveDeleteFailed;
    static const char* const kMsgChangeFailed;

    explicit DrawOrderCommands(DrawOrderHost& host) : m_host(host) {}

    // "Add" (append) or "Insert" (at the selected row; appends with none selected).
    void addEntry(bool insert);
    void deleteEntry();
    // step -1 moves the selected entry up, +1 down.
    void moveEntry(int step);
    // Opens the entry dialog in one of its edit modes on the selected row.
    void editEntry(EntryMode mode);
    // "Figures": the selected person's figures score, on both routines' rows.
    void editFigures();

    // The draw number offered for a new entry at position `p` (1-based): see addEntry.
    static int defaultDrawNumber(const std::vector<tagDRAWREC>& rows, bool insert, int selected);
    // The figures score a new entry of `person` carries: -1.0 in an event without figures,
    // the person's score stored on the event's other rows, else asked (Cancel gives -1.0).
    double newEntryFigures(const data::Person& person);

private:
    EntryChoices choices() const;
    QString checkNewEntry(EntryForm& form) const;
    const tagDRAWREC* selectedRow() const;
    data::Person personOf(const tagDRAWREC& row) const;
    void failed();

    DrawOrderHost& m_host;
};
