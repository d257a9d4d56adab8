/*
 * Formats the text of mark, penalty and correction cells, and finds which page row each audit
 * correction belongs to. Wording comes from the "reports" and "scoring" contexts of the given
 * words, with %1 and %2 filled by hand.
 */
#include "reports/MarkCells.h"

#include "audit/RecordValues.h"
#include "data/Records.h"
#include "scoring/Numbers.h"
#include "scoring/PanelCaptions.h"

namespace reports {

namespace {

// Marked with AQ_TRANSLATE_NOOP so translation tools pick the texts up, while the lookup happens
// later through words.translate.
constexpr const char* kNone = AQ_TRANSLATE_NOOP("reports", "none"); // a value not set
constexpr const char* kReason = AQ_TRANSLATE_NOOP("reports", "; reason: %1");
// The arrow is the same in every language and is not translated.
constexpr const char* kArrow = " \u2192 ";

} // namespace

std::string markCellText(double mark, bool dropped)
{
    // A negative mark is one not given.
    if (mark < 0.0)
        return "--";
    const std::string shown = scoring::formatFixed(mark, 0, 1);
    return dropped ? "(" + shown + ")" : shown;
}

std::string penaltyCellText(double penalty)
{
    return scoring::formatFixed(penalty, 0, 1);
}

std::string correctedWhat(const audit::AuditRecord& r, int routine, const i18n::Words& words)
{
    // A record with no valid panel (outside 1..kMaxPanels) keeps the audit module's own wording.
    if (r.panel < 1 || r.panel > kMaxPanels)
        return audit::describeWhat(r);
    // Records count panels from 1, while panelCaption takes a zero-based index.
    const std::string panel =
        words.translate("scoring", scoring::panelCaption(routine, r.panel - 1));
    // Puts the panel caption at the first %1 and the value at the first %2 of the translated
    // pattern. A translation lacking either placeholder simply leaves that part out.
    const auto filled = [&](const char* pattern, const std::string& value) {
        std::string text = words.translate("reports", pattern);
        const std::size_t at = text.find("%1");
        if (at != std::string::npos)
            text.replace(at, 2, panel);
        const std::size_t second = text.find("%2");
        if (second != std::string::npos)
            text.replace(second, 2, value);
        return text;
    };
    if (r.judge > 0)
        return filled(AQ_TRANSLATE_NOOP("reports", "%1, judge %2"), std::to_string(r.judge));
    // Only a record whose what reads exactly "Panel score" gets "<panel> score". Any other
    // panel-level record falls back to describeWhat.
    return r.what == "Panel score" ? filled(AQ_TRANSLATE_NOOP("reports", "%1 score"), {})
                                   : audit::describeWhat(r);
}

std::string correctionText(const std::string& what, const std::string& oldValue,
                           const std::string& newValue, const std::string& source,
                           const std::string& reason, const i18n::Words& words)
{
    // An empty old or new value prints as the translated "none", e.g. "Time penalty: none → 2.0
    // (desk)".
    const std::string none = words.translate("reports", kNone);
    std::string text = what + ": " + (oldValue.empty() ? none : oldValue) + kArrow +
                       (newValue.empty() ? none : newValue) + " (" + source;
    // The reason goes inside the parentheses after the source, e.g. "(desk; reason: typo)".
    // Without one, only the source is there.
    if (!reason.empty()) {
        std::string because = words.translate("reports", kReason);
        const std::size_t at = because.find("%1");
        if (at != std::string::npos)
            because.replace(at, 2, reason);
        text += because;
    }
    return text + ")";
}

std::vector<std::vector<const audit::AuditRecord*>>
correctionsOfRows(const std::vector<tagDRAWREC>& rows,
                  const std::vector<audit::AuditRecord>& records)
{
    // Names are pushed in row order, so an owner index from recordOwners is a row index.
    std::vector<audit::EntryNames> names;
    names.reserve(rows.size());
    for (const tagDRAWREC& row : rows)
        names.push_back({row.firstName, row.lastName});
    const std::vector<int> owners = audit::recordOwners(records, names);
    std::vector<std::vector<const audit::AuditRecord*>> corrections(rows.size());
    // Only correction records with an owner (index 0 or more) are kept. Each row's list follows
    // the order of records.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].correction && owners[i] >= 0)
            corrections[static_cast<size_t>(owners[i])].push_back(&records[i]);
    return corrections;
}

} // namespace reports
