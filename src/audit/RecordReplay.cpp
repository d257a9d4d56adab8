#include "audit/RecordReplay.h"

#include "audit/RecordValues.h"

#include <array>
#include <cstdlib>
#include <unordered_map>

namespace audit {

namespace {

// One entry as the record knows it: where it stood last and the record that set each field.
struct Slot
{
    std::string key;
    int drawOrder = 0;
    bool alive = true;
    bool taken = false; // matched to a row
    std::array<const AuditRecord*, kValueFields> last{};
};

class Replay
{
public:
    explicit Replay(NameFold fold) : m_fold(fold) {}

    void apply(const AuditRecord& r)
    {
        if (isConfirmationRecord(r))
            return; // sets no value of any entry
        const std::string group = groupKey(r.eventId, r.routine);
        Slot& slot = m_slots[find(group, r.firstName, r.lastName, r.drawOrder, true)];
        if (r.what == kRenamed) {
            // From here on the entry carries the new names, known only as their text.
            rekey(slot, group + "T" + folded(r.newValue));
            return;
        }
        if (r.what == "Draw order") {
            if (r.newValue == "removed") {
                unlist(slot);
                slot.alive = false;
            } else {
                slot.drawOrder = std::atoi(r.newValue.c_str());
            }
            return;
        }
        slot.drawOrder = r.drawOrder;
        if (const int field = fieldOf(r); field >= 0)
            slot.last[static_cast<size_t>(field)] = &r;
    }

    // The slot of a stored row; null when the record never named it.
    const Slot* take(int eventId, int routine, const StoredEntry& row, bool placeOnly)
    {
        const std::string group = groupKey(eventId, routine);
        const size_t i = find(group, row.firstName, row.lastName, row.drawOrder, false, placeOnly);
        if (i == kNone)
            return nullptr;
        m_slots[i].taken = true;
        return &m_slots[i];
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::string folded(const std::string& text) const { return m_fold ? m_fold(text) : text; }
    static std::string groupKey(int eventId, int routine)
    {
        return std::to_string(eventId) + '\x1e' + std::to_string(routine) + '\x1e';
    }

    // The slot for names at a place: the one of those names at that place. Every move of an
    // entry that holds a value is recorded, so a record at another place is another entry of
    // the same names (or one that held nothing when it moved). With `create` a new slot then;
    // else, unless `placeOnly`, the earliest of those names still untaken, or kNone.
    size_t find(const std::string& group, const std::string& first, const std::string& last,
                int drawOrder, bool create, bool placeOnly = false)
    {
        const std::string byNames = group + "P" + folded(first) + '\x1f' + folded(last);
        const std::string byText = group + "T" + folded(namesText(first, last));
        std::vector<size_t> candidates;
        for (const std::string* key : {&byNames, &byText}) {
            const auto it = m_byKey.find(*key);
            if (it == m_byKey.end())
                continue;
            for (const size_t i : it->second)
                if (m_slots[i].alive && !m_slots[i].taken)
                    candidates.push_back(i);
        }
        size_t chosen = kNone;
        for (const size_t i : candidates)
            if (m_slots[i].drawOrder == drawOrder && (chosen == kNone || i < chosen))
                chosen = i;
        if (chosen == kNone && !create && !placeOnly && !candidates.empty()) {
            chosen = candidates.front();
            for (const size_t i : candidates)
                chosen = std::min(chosen, i);
        }
        if (chosen != kNone) {
            // Known by its names again: the text of a rename is replaced by the names.
            if (m_slots[chosen].key != byNames)
                rekey(m_slots[chosen], byNames);
            return chosen;
        }
        if (!create)
            return kNone;
        m_slots.push_back(Slot{});
        m_slots.back().drawOrder = drawOrder;
        m_slots.back().key = byNames;
        m_byKey[byNames].push_back(m_slots.size() - 1);
        return m_slots.size() - 1;
    }

    void unlist(Slot& slot)
    {
        const size_t index = static_cast<size_t>(&slot - m_slots.data());
        auto& list = m_byKey[slot.key];
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == index) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }

    void rekey(Slot& slot, const std::string& key)
    {
        unlist(slot);
        slot.key = key;
        m_byKey[key].push_back(static_cast<size_t>(&slot - m_slots.data()));
    }

    NameFold m_fold;
    std::vector<Slot> m_slots;
    std::unordered_map<std::string, std::vector<size_t>> m_byKey;
};

} // namespace

std::vector<ReplayMismatch> replayRecord(const std::vector<AuditRecord>& records,
                                         const std::vector<RoutineRows>& routines,
                                         int exactFromRecord, NameFold fold)
{
    Replay replay(fold);
    for (const AuditRecord& r : records)
        replay.apply(r);
    std::vector<ReplayMismatch> out;
    for (const RoutineRows& routine : routines) {
        // Entries at the place the record last saw them first, then the rest by their names.
        std::vector<const Slot*> slots(routine.rows.size(), nullptr);
        for (const bool placeOnly : {true, false})
            for (size_t i = 0; i < routine.rows.size(); ++i)
                if (!slots[i])
                    slots[i] =
                        replay.take(routine.eventId, routine.routine, routine.rows[i], placeOnly);
        for (size_t i = 0; i < routine.rows.size(); ++i) {
            const StoredEntry& row = routine.rows[i];
            const RowValues& stored = row.values;
            for (int field = 0; field < kValueFields; ++field) {
                const size_t f = static_cast<size_t>(field);
                const AuditRecord* by = slots[i] ? slots[i]->last[f] : nullptr;
                const ValueKind kind = kindOf(field);
                const bool matches = by ? storedMatches(kind, stored[f], by->newValue,
                                                        by->recordId >= exactFromRecord)
                                        : stored[f] == unrecordedValue(field);
                if (matches)
                    continue;
                out.push_back({routine.eventId, routine.routine, row.drawOrder, row.firstName,
                               row.lastName, field, fieldName(field), shownText(kind, stored[f]),
                               by ? shownValue(*by, by->newValue) : std::string(),
                               by ? by->recordId : 0, by ? by->newValue : std::string(),
                               stored[f]});
            }
        }
    }
    return out;
}

} // namespace audit
