#pragma once
// "Monitor": every frame in and out of the console link, newest last, with its time, direction,
// bytes made readable (<SOH>0065...<EOT>) and what it says in words. Shows the live link, or a
// day's frame log. Heartbeats and their acknowledgements are hidden unless asked for; a text
// filter narrows the list; "Pause" holds new frames back until it is released.

#include "dialogs/FrameListModel.h"
#include "dialogs/ShownTexts.h"
#include "link/FrameLog.h"
#include "link/FrameWords.h"

#include <QWidget>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

class MonitorWindow : public QWidget
{
    Q_OBJECT
public:
    // Frames kept in the list (the oldest leave a tenth of this at a time once that many more
    // came), log lines read at a time, and frames held while paused; older ones are still in
    // the log files.
    static constexpr int kMaxRows = 5000;
    // Least time between two paints of new rows, in milliseconds.
    static constexpr int kRepaintMs = 50;
    // Columns of the list.
    enum Column
    {
        TimeColumn = FrameListModel::TimeColumn,
        DirectionColumn = FrameListModel::DirectionColumn,
        FrameColumn = FrameListModel::FrameColumn,
        MeaningColumn = FrameListModel::MeaningColumn,
    };

    explicit MonitorWindow(QWidget* parent = nullptr);

    // A numbered record at or below the last one listed is skipped. While paused the frame is
    // held and listed on resume.
    void addFrame(const consolelink::FrameLogRecord& record);
    // Replaces the list with `records`, paused or not.
    void setFrames(const std::vector<consolelink::FrameLogRecord>& records);
    // The log files offered under "Log:", oldest first.
    void setLogFiles(const std::vector<std::string>& paths);
    // Replaces the list with the newest kMaxRows lines of a log file; false when it cannot be
    // read (the list stays as it was).
    bool showLog(const std::string& path);
    // Puts the kMaxRows lines before the first one listed from the shown log in front of it;
    // false when there are none or the file cannot be read.
    bool loadEarlierLines();
    // The list: rows are the frames that pass the filter, through frames()->model().
    QTableView* frames() const { return m_view; }
    bool paused() const;

protected:
    // From the first show on, the Meaning column says what each frame means, put in words when
    // its row is drawn: a monitor nobody looks at costs the link no decoding.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();
    void sayPauseNote();
    void append(const consolelink::FrameLogRecord& record, bool heartbeat);
    void refilter();
    void setPaused(bool paused);
    void showHeld();
    void sayLogNote();
    void updateEarlierButton();

    FrameListModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QComboBox* m_logs = nullptr;
    QCheckBox* m_showHeartbeats = nullptr;
    QLineEdit* m_filter = nullptr;
    QPushButton* m_pause = nullptr;
    QLabel* m_pauseNote = nullptr;
    QPushButton* m_loadEarlier = nullptr;
    QLabel* m_logNote = nullptr;
    QTimer* m_repaint = nullptr;
    dialogs::ShownTexts m_texts;
    // The log that could not be read, when the log note says so.
    std::string m_unreadableLog;
    // The log shown, and what its pages left out so far.
    std::string m_logPath;
    std::uint64_t m_logBegin = 0; // where the lines read so far start
    std::size_t m_logUnreadable = 0;
    std::size_t m_logOverlong = 0;
    bool m_logUnfinished = false;
    std::size_t m_logDroppedSeen = 0; // frames the list had dropped when last looked at
    unsigned long long m_lastSequence = 0;
    consolelink::HeartbeatTraffic m_traffic;
    // Frames that came while paused, each with its heartbeat mark, oldest first; at most
    // kMaxRows, the oldest dropped first.
    std::deque<std::pair<consolelink::FrameLogRecord, bool>> m_held;
    unsigned long long m_heldDropped = 0;
};
