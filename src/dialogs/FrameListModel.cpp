/*
 * A table model over a bounded log of console frames. m_frames holds the kept frames, numbered
 * from m_first, so a frame's number stays fixed as old frames are trimmed or older ones are
 * prepended. m_listed holds, in ascending order, the numbers of the frames that pass the filter,
 * one per row. Byte text and words are built on first request and cached in each Kept entry;
 * retranslate clears those caches. append, prepend, reset and setFilter keep m_listed and the
 * view's rows in step.
 */
#include "dialogs/FrameListModel.h"

#include "i18n/Translators.h"
#include "link/FrameWords.h"

#include <algorithm>
#include <utility>

// The limit is at least one frame; m_limit starts there and grows with prepend.
FrameListModel::FrameListModel(int maxFrames, QObject* parent)
    : QAbstractTableModel(parent), m_startLimit(std::max(maxFrames, 1)),
      m_limit(static_cast<std::size_t>(m_startLimit))
{
}

int FrameListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_listed.size());
}

int FrameListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const FrameListModel::Kept& FrameListModel::keptAt(int row) const
{
    // Maps row to frame number, then to an offset from m_first. For example, with m_first -5,
    // number -3 is at index 2.
    return m_frames[static_cast<std::size_t>(m_listed[static_cast<std::size_t>(row)] - m_first)];
}

const QString& FrameListModel::shownOf(const Kept& k) const
{
    // Cached in the entry so data() can stay const. Only the "discarded" note goes through tr,
    // which is why retranslate clears just those entries.
    if (!k.hasShown) {
        const consolelink::FrameLogRecord& r = k.frame.record;
        k.shown = QString::fromLatin1(consolelink::readableBytes(r.frame));
        // A collapsed run and a frame the station dropped say so beside the bytes.
        if (r.count > 1)
            k.shown += QStringLiteral("   (x%1)").arg(r.count);
        if (!r.discarded.empty())
            k.shown += QStringLiteral("   [%1]").arg(
                tr("discarded: %1").arg(QString::fromStdString(r.discarded)));
        k.hasShown = true;
    }
    return k.shown;
}

const QString& FrameListModel::wordsOf(const Kept& k) const
{
    if (!k.hasWords) {
        const consolelink::FrameLogRecord& r = k.frame.record;
        // In the language shown; the frames and the log keep the English words.
        k.words = QString::fromStdString(
            consolelink::frameWords(r.frame, r.direction, i18n::shownWords()));
        k.hasWords = true;
    }
    return k.words;
}

QVariant FrameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const Kept& k = keptAt(index.row());
    if (role == Qt::ToolTipRole) {
        // A long entry or scoreboard page, whole.
        if (index.column() == MeaningColumn && m_describing)
            return wordsOf(k);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TimeColumn:
        return QString::fromStdString(k.frame.record.wallTime);
    case DirectionColumn:
        return k.frame.record.direction == consolelink::FrameDirection::In ? tr("in") : tr("out");
    case FrameColumn:
        return shownOf(k);
    case MeaningColumn:
        return m_describing ? wordsOf(k) : QString();
    default:
        return {};
    }
}

QVariant FrameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case DirectionColumn:
        return tr("Direction");
    case FrameColumn:
        return tr("Frame");
    case MeaningColumn:
        return tr("Meaning");
    default:
        return {};
    }
}

void FrameListModel::retranslate()
{
    for (const Kept& k : m_frames) {
        // Bytes and counts read the same in any language, so frames without a discarded note keep
        // their cached text.
        if (!k.frame.record.discarded.empty())
            k.hasShown = false;
        k.hasWords = false; // told again in the new language when next asked for
    }
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // With a search text, the set of matching rows can change, so the rows are rebuilt. Without
    // one, the rows stay and are only repainted.
    if (!m_text.isEmpty()) {
        // The words the filter looks for may have changed.
        beginResetModel();
        rebuildListed();
        endResetModel();
    } else if (!m_listed.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

bool FrameListModel::passes(const Kept& k) const
{
    // Hidden heartbeats are refused before any text is built.
    if (k.frame.heartbeat && !m_showHeartbeats)
        return false;
    if (m_text.isEmpty())
        return true;
    // The words are part of what is searched.
    return shownOf(k).contains(m_text, Qt::CaseInsensitive) ||
           wordsOf(k).contains(m_text, Qt::CaseInsensitive);
}

bool FrameListModel::append(Frame frame)
{
    m_frames.push_back(Kept{std::move(frame), {}, {}, false, false});
    // The frame's fixed number: with m_first 0 and 5 kept frames, the new one is 4.
    const long long number = m_first + static_cast<long long>(m_frames.size()) - 1;
    const bool listed = passes(m_frames.back());
    if (listed) {
        const int row = static_cast<int>(m_listed.size());
        beginInsertRows({}, row, row);
        m_listed.push_back(number);
        endInsertRows();
    }
    // The new frame is the newest and is never trimmed here, since the limit is at least 1; only
    // older rows can leave.
    trim();
    return listed;
}

void FrameListModel::trim()
{
    // The oldest leave a tenth of the limit at a time: the view redoes its rows once per
    // batch, not once per frame.
    if (m_frames.size() <= m_limit + m_limit / 10)
        return;
    const std::size_t drop = m_frames.size() - m_limit;
    const long long firstKept = m_first + static_cast<long long>(drop);
    // Because m_listed is ascending, lower_bound counts the listed numbers below firstKept, which
    // are the rows whose frames go.
    const auto gone = static_cast<int>(
        std::lower_bound(m_listed.begin(), m_listed.end(), firstKept) - m_listed.begin());
    // Listed rows leave in one step, however many frames go.
    if (gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        m_listed.erase(m_listed.begin(), m_listed.begin() + gone);
    }
    m_frames.erase(m_frames.begin(), m_frames.begin() + static_cast<std::ptrdiff_t>(drop));
    m_first = firstKept;
    m_dropped += drop;
    // The removal closes only after m_frames and m_first are updated, so keptAt is consistent for
    // the remaining rows.
    if (gone > 0)
        endRemoveRows();
}

void FrameListModel::rebuildListed()
{
    m_listed.clear();
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        if (passes(m_frames[i]))
            m_listed.push_back(m_first + static_cast<long long>(i));
}

void FrameListModel::reset(std::vector<Frame> frames)
{
    beginResetModel();
    // Drops any growth that prepend added to the limit.
    m_limit = static_cast<std::size_t>(m_startLimit);
    m_frames.clear();
    m_first = 0;
    m_dropped = 0;
    // Only the newest that fit are kept.
    const std::size_t skip = frames.size() > m_limit ? frames.size() - m_limit : 0;
    for (std::size_t i = skip; i < frames.size(); ++i)
        m_frames.push_back(Kept{std::move(frames[i]), {}, {}, false, false});
    rebuildListed();
    endResetModel();
}

void FrameListModel::prepend(std::vector<Frame> frames)
{
    if (frames.empty())
        return;
    // The limit grows by the number prepended, so the next append does not trim the frames just
    // loaded.
    m_limit += frames.size();
    std::vector<long long> listed;
    // Walks from newest to oldest, pushing each frame to the front, so order is kept and each
    // frame takes m_first minus one.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        m_frames.push_front(Kept{std::move(*it), {}, {}, false, false});
        --m_first;
        if (passes(m_frames.front()))
            listed.push_back(m_first);
    }
    // With no passing frames, no rows are inserted, though m_frames and m_first have still
    // changed.
    if (listed.empty())
        return;
    beginInsertRows({}, 0, static_cast<int>(listed.size()) - 1);
    // `listed` was collected in descending order; inserting it reversed keeps m_listed ascending.
    m_listed.insert(m_listed.begin(), listed.rbegin(), listed.rend());
    endInsertRows();
}

void FrameListModel::setFilter(bool showHeartbeats, const QString& text)
{
    if (showHeartbeats == m_showHeartbeats && text == m_text)
        return;
    beginResetModel();
    m_showHeartbeats = showHeartbeats;
    m_text = text;
    rebuildListed();
    endResetModel();
}

void FrameListModel::setDescribing(bool describing)
{
    if (describing == m_describing)
        return;
    m_describing = describing;
    // Only the Meaning column's text depends on describing.
    if (!m_listed.empty())
        emit dataChanged(index(0, MeaningColumn), index(rowCount() - 1, MeaningColumn));
}

std::optional<std::uint64_t> FrameListModel::firstLogOffset() const
{
    if (m_frames.empty())
        return std::nullopt;
    // The log offset of the oldest kept frame; an empty log gives nullopt.
    return m_frames.front().frame.logOffset;
}
