#pragma once
// "Monitor": every frame in and out of the console link, newest last, with its time, direction,
// bytes made readable (<SOH>0065...<EOT>) and what it says in words. Shows the live link, or a
// day's frame log. Heartbeats and their acknowledgements are hidden unless asked for; a text
// filter narrows the list; "Pause" holds new frames back until it is released.

#include "link/FrameLog.h"
#include "link/FrameWords.h"

#include <QWidget>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class MonitorWindow : public QWidget
{
    Q_OBJECT
public:
    // Lines kept in the list, and frames held while paused; older ones are still in the log
    // files.
    static constexpr int kMaxRows = 5000;
    // Columns of the list.
    enum Column
    {
        TimeColumn,
        DirectionColumn,
        FrameColumn,
        MeaningColumn,
    };

    explicit MonitorWindow(QWidget* parent = nullptr);

    // A numbered record at or below the last one listed is skipped. While paused the frame is
    // held and listed on resume.
    void addFrame(const consolelink::FrameLogRecord& record);
    // Replaces the list with `records`, paused or not.
    void setFrames(const std::vector<consolelink::FrameLogRecord>& records);
    // The log files offered under "Log:", oldest first.
    void setLogFiles(const std::vector<std::string>& paths);
    // Replaces the list with a log file's frames; false when it cannot be read.
    bool showLog(const std::string& path);
    QTreeWidget* frames() const { return m_frames; }
    bool paused() const;

protected:
    // Frames listed while the window was hidden are put in words now: a monitor nobody looks
    // at costs the link no decoding.
    void showEvent(QShowEvent* event) override;

private:
    void append(const consolelink::FrameLogRecord& record, bool heartbeat);
    void describe(QTreeWidgetItem* item) const;
    void applyFilter(QTreeWidgetItem* item) const;
    void refilter();
    void setPaused(bool paused);
    void showHeld();

    QTreeWidget* m_frames = nullptr;
    QComboBox* m_logs = nullptr;
    QCheckBox* m_showHeartbeats = nullptr;
    QLineEdit* m_filter = nullptr;
    QPushButton* m_pause = nullptr;
    QLabel* m_pauseNote = nullptr;
    unsigned long long m_lastSequence = 0;
    consolelink::HeartbeatTraffic m_traffic;
    // Frames that came while paused, each with its heartbeat mark, oldest first; at most
    // kMaxRows, the oldest dropped first.
    std::deque<std::pair<consolelink::FrameLogRecord, bool>> m_held;
    unsigned long long m_heldDropped = 0;
};
