#pragma once
// "Monitor": every frame in and out of the console link, newest last, with its time, direction
// and bytes made readable (<SOH>0065...<EOT>). Shows the live link, or a day's frame log.

#include "link/FrameLog.h"

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QTreeWidget;

class MonitorWindow : public QWidget
{
    Q_OBJECT
public:
    // Lines kept in the list; older ones are still in the log files.
    static constexpr int kMaxRows = 5000;

    explicit MonitorWindow(QWidget* parent = nullptr);

    // A numbered record at or below the last one listed is skipped.
    void addFrame(const consolelink::FrameLogRecord& record);
    void setFrames(const std::vector<consolelink::FrameLogRecord>& records);
    // The log files offered under "Log:", oldest first.
    void setLogFiles(const std::vector<std::string>& paths);
    // Replaces the list with a log file's frames; false when it cannot be read.
    bool showLog(const std::string& path);
    QTreeWidget* frames() const { return m_frames; }

private:
    QTreeWidget* m_frames = nullptr;
    QComboBox* m_logs = nullptr;
    unsigned long long m_lastSequence = 0;
};
