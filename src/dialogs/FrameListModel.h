#pragma once
// The frames the monitor keeps, as a table model: every kept frame in a ring (newest last), and
// the rows that pass the filter (heartbeats, text) listed in order. A row's texts are made when
// the view asks for them; its words only once the monitor has been shown, or when the text
// filter needs them. A frame costs the list one appended record; the view learns of the rows it
// lists only.

#include "link/FrameLog.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class FrameListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        TimeColumn,
        DirectionColumn,
        FrameColumn,
        MeaningColumn,
        ColumnCount
    };
    // A frame to keep: read from a log line at `logOffset`, or live (no offset).
    struct Frame
    {
        consolelink::FrameLogRecord record;
        bool heartbeat = false;
        std::optional<std::uint64_t> logOffset;
    };

    explicit FrameListModel(int maxFrames, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Adds the newest frame. Once a tenth more than the limit is kept, the oldest are dropped
    // down to the limit. True when the frame is listed (it passes the filter).
    bool append(Frame frame);
    // Replaces every frame; the limit goes back to its start value.
    void reset(std::vector<Frame> frames);
    // Puts older frames before the first kept one; the limit grows by their number, so that
    // what is loaded on purpose stays.
    void prepend(std::vector<Frame> frames);
    // Which frames are listed: heartbeats (and their acknowledgements) only when asked for, and
    // only frames whose bytes or words contain `text` (any case) when it is not empty.
    void setFilter(bool showHeartbeats, const QString& text);
    // From now on the Meaning column says what each frame means.
    void setDescribing(bool describing);
    // The headings and the station's own words beside the bytes in the language now installed
    // (the bytes and the console's words are as they came).
    void retranslate();

    // Kept frames (listed or not).
    std::size_t frameCount() const { return m_frames.size(); }
    // Frames dropped for room since the last reset.
    std::size_t dropped() const { return m_dropped; }
    // The log offset of the first kept frame; empty when it is no log line or nothing is kept.
    std::optional<std::uint64_t> firstLogOffset() const;
    // Heartbeat marks of the kept frames from the `from`th on, to be told again after older
    // frames came before them: `mark` sets one frame's mark and returns false to stop there.
    template <typename Mark> void remarkHeartbeats(std::size_t from, Mark mark);

private:
    struct Kept
    {
        Frame frame;
        // Made on first use: the bytes readable, and the words.
        mutable QString shown;
        mutable QString words;
        mutable bool hasShown = false;
        mutable bool hasWords = false;
    };

    const Kept& keptAt(int row) const;
    const QString& shownOf(const Kept& k) const;
    const QString& wordsOf(const Kept& k) const;
    bool passes(const Kept& k) const;
    void trim();
    void rebuildListed();

    int m_startLimit;
    std::size_t m_limit;
    std::deque<Kept> m_frames;
    // Number of the first kept frame: frame n is m_frames[n - m_first]. Falls when frames
    // are put before the first one.
    long long m_first = 0;
    std::size_t m_dropped = 0;
    std::deque<long long> m_listed; // numbers of the listed frames, in order
    bool m_showHeartbeats = false;
    QString m_text;
    bool m_describing = false;
};

template <typename Mark> void FrameListModel::remarkHeartbeats(std::size_t from, Mark mark)
{
    bool changed = false;
    for (std::size_t i = from; i < m_frames.size(); ++i) {
        Frame& f = m_frames[i].frame;
        const bool before = f.heartbeat;
        const bool more = mark(f);
        changed = changed || before != f.heartbeat;
        if (!more)
            break;
    }
    if (changed) {
        beginResetModel();
        rebuildListed();
        endResetModel();
    }
}
