#include "audit/RecordReplay.h"

#include "audit/RecordValues.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace audit {

// The last value the record gave one field: the record's number and its text, kept in place
// (a long text beside the slots), so the records need not stay in memory.
struct RecordReplayer::Value
{
    int recordId = 0; // 0: never set
    std::uint8_t length = 0;
    char text[19] = {};
};

// One entry as the record knows it: where it stood last and what set each field.
struct RecordReplayer::Slot
{
    std::string key;
    int drawOrder = 0;
    bool alive = true;
    bool taken = false; // matched to a row
    std::array<Value, kValueFields> last{};
};

class RecordReplayer::Replay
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
            keep(slot.last[static_cast<size_t>(field)], r);
    }

    // The text a value was recorded with.
    std::string textOf(const Value& v) const
    {
        if (v.length == kLong)
            return m_long.at(static_cast<size_t>(v.recordId));
        return std::string(v.text, v.length);
    }

    // Every slot free to be matched to a row again.
    void release()
    {
        for (Slot& slot : m_slots)
            slot.taken = false;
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
    static constexpr std::uint8_t kLong = 0xff; // the text is in m_long, by record

    void keep(Value& v, const AuditRecord& r)
    {
        v.recordId = r.recordId;
        if (r.newValue.size() < sizeof v.text) {
            v.length = static_cast<std::uint8_t>(r.newValue.size());
            std::memcpy(v.text, r.newValue.data(), r.newValue.size());
        } else {
            v.length = kLong;
            m_long[static_cast<size_t>(r.recordId)] = r.newValue;
        }
    }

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
    std::unordered_map<size_t, std::string> m_long;
};

RecordReplayer::RecordReplayer(int exactFromRecord, NameFold fold)
    : m_replay(std::make_unique<Replay>(fold)), m_exactFrom(exactFromRecord)
{
}

RecordReplayer::~RecordReplayer() = default;

void RecordReplayer::apply(const AuditRecord& r)
{
    m_replay->apply(r);
}

std::vector<ReplayMismatch> RecordReplayer::compare(const std::vector<RoutineRows>& routines)
{
    return compareRows(routines, false);
}

std::vector<ReplayMismatch>
RecordReplayer::compareRecorded(const std::vector<RoutineRows>& routines)
{
    return compareRows(routines, true);
}

std::vector<ReplayMismatch> RecordReplayer::compareRows(const std::vector<RoutineRows>& routines,
                                                        bool recordedOnly)
{
    m_replay->release();
    std::vector<ReplayMismatch> out;
    for (const RoutineRows& routine : routines)
        compareRoutine(routine, recordedOnly, out);
    m_replay->release();
    return out;
}

void RecordReplayer::compareRoutine(const RoutineRows& routine, bool recordedOnly,
                                    std::vector<ReplayMismatch>& out)
{
    Replay& replay = *m_replay;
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
            const Value* by =
                slots[i] && slots[i]->last[f].recordId > 0 ? &slots[i]->last[f] : nullptr;
            if (recordedOnly && !by)
                continue;
            const ValueKind kind = kindOf(field);
            const std::string text = by ? replay.textOf(*by) : std::string();
            const bool matches =
                by ? storedMatches(kind, stored[f], text, by->recordId >= m_exactFrom)
                   : stored[f] == unrecordedValue(field);
            if (matches)
                continue;
            AuditRecord shown;
            shown.what = field < kMarkFields ? "Mark" : fieldName(field);
            shown.panel = field < kMarkFields         ? field / kRecordJudges + 1
                          : field < kTechPenaltyField ? field - kPanelScoreField + 1
                                                      : 0;
            shown.judge = field < kMarkFields ? field % kRecordJudges + 1 : 0;
            if (field >= kPanelScoreField && field < kTechPenaltyField)
                shown.what = "Panel score";
            out.push_back({routine.eventId, routine.routine, row.drawOrder, row.firstName,
                           row.lastName, field, fieldName(field), shownText(kind, stored[f]),
                           by ? shownValue(shown, text) : std::string(), by ? by->recordId : 0,
                           text, stored[f]});
        }
    }
}

std::vector<ReplayMismatch> replayRecord(const std::vector<AuditRecord>& records,
                                         const std::vector<RoutineRows>& routines,
                                         int exactFromRecord, NameFold fold)
{
    RecordReplayer replay(exactFromRecord, fold);
    for (const AuditRecord& r : records)
        replay.apply(r);
    return replay.compare(routines);
}

} // namespace audit
