#include "dialogs/MonitorWindow.h"

#include "link/LinePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString unreadableLog(const std::string& path)
{
    return QStringLiteral("The frame log %1 cannot be read.").arg(QString::fromStdString(path));
}

// A page of log lines as frames, each with the offset of its line; blank lines are no frames,
// other lines that do not parse are counted.
std::vector<FrameListModel::Frame> framesOfPage(const consolelink::LinePage& page,
                                                consolelink::HeartbeatTraffic& traffic,
                                                std::size_t& unreadable)
{
    std::vector<FrameListModel::Frame> out;
    out.reserve(page.lines.size());
    for (const consolelink::PageLine& line : page.lines) {
        std::optional<consolelink::FrameLogRecord> r = consolelink::parseFrameLogLine(line.text);
        if (!r) {
            if (line.text.find_first_not_of(" \t") != std::string::npos)
                ++unreadable;
            continue;
        }
        const bool heartbeat = traffic.next(r->direction, r->frame);
        out.push_back({std::move(*r), heartbeat, line.offset});
    }
    return out;
}

} // namespace

MonitorWindow::MonitorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("monitorWindow"));
    setWindowTitle(QStringLiteral("Monitor"));
    m_model = new FrameListModel(kMaxRows, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("framesList"));
    m_view->setAccessibleName(QStringLiteral("Frames"));
    m_view->setModel(m_model);
    m_view->setFont(QFont(QStringLiteral("Monospace")));
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setTabKeyNavigation(false); // Tab goes on to the next control, as in any list
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows of one height, never measured against their texts: a frame costs the view no layout.
    QHeaderView* rows = m_view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(m_view->font()).height() + 4);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setColumnWidth(TimeColumn, 110);
    m_view->setColumnWidth(DirectionColumn, 70);
    m_view->setColumnWidth(FrameColumn, 360);

    m_showHeartbeats = new QCheckBox(QStringLiteral("Show &heartbeats"), this);
    m_showHeartbeats->setObjectName(QStringLiteral("showHeartbeatsBox"));
    m_showHeartbeats->setAccessibleName(
        QStringLiteral("Show heartbeats and their acknowledgements"));
    connect(m_showHeartbeats, &QCheckBox::toggled, this, [this] { refilter(); });
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filterEdit"));
    m_filter->setAccessibleName(QStringLiteral("Show only frames containing"));
    m_filter->setPlaceholderText(QStringLiteral("text in the frame or its meaning"));
    m_filter->setClearButtonEnabled(true);
    connect(m_filter, &QLineEdit::textChanged, this, [this] { refilter(); });
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(m_filter);
    m_pause = new QPushButton(QStringLiteral("&Pause"), this);
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_pause->setAccessibleName(QStringLiteral("Pause the list"));
    m_pause->setCheckable(true);
    connect(m_pause, &QPushButton::toggled, this, &MonitorWindow::setPaused);
    m_pauseNote = new QLabel(this);
    m_pauseNote->setObjectName(QStringLiteral("pauseNote"));
    m_pauseNote->setAccessibleName(QStringLiteral("Frames held while paused"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_showHeartbeats);
    top->addWidget(filterLabel);
    top->addWidget(m_filter, 1);
    top->addWidget(m_pause);
    top->addWidget(m_pauseNote);

    m_logs = new QComboBox(this);
    m_logs->setObjectName(QStringLiteral("logBox"));
    m_logs->setAccessibleName(QStringLiteral("Frame log"));
    auto* show = new QPushButton(QStringLiteral("Show Log"), this);
    show->setObjectName(QStringLiteral("showLogButton"));
    show->setAccessibleName(QStringLiteral("Show the chosen frame log"));
    connect(show, &QPushButton::clicked, this, [this] {
        if (m_logs->currentIndex() >= 0)
            showLog(m_logs->currentData().toString().toStdString());
    });
    m_loadEarlier = new QPushButton(QStringLiteral("Load earlier lines"), this);
    m_loadEarlier->setObjectName(QStringLiteral("loadEarlierButton"));
    m_loadEarlier->setAccessibleName(QStringLiteral("Load earlier lines of the frame log"));
    m_loadEarlier->setEnabled(false);
    connect(m_loadEarlier, &QPushButton::clicked, this, [this] { loadEarlierLines(); });
    m_logNote = new QLabel(this);
    m_logNote->setObjectName(QStringLiteral("logNote"));
    m_logNote->setAccessibleName(QStringLiteral("Lines of the frame log left out"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Log:"), this));
    bar->addWidget(m_logs, 1);
    bar->addWidget(show);
    bar->addWidget(m_loadEarlier);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addLayout(bar);
    layout->addWidget(m_logNote);
    // New rows are painted (and scrolled to) at most once per interval, however fast the
    // frames come: a busy link costs the window a few paints a second, not one per frame.
    m_repaint = new QTimer(this);
    m_repaint->setSingleShot(true);
    m_repaint->setInterval(kRepaintMs);
    connect(m_repaint, &QTimer::timeout, this, [this] {
        m_view->setUpdatesEnabled(true);
        m_view->scrollToBottom();
    });
    resize(1000, 420);
}

bool MonitorWindow::paused() const
{
    return m_pause->isChecked();
}

void MonitorWindow::addFrame(const consolelink::FrameLogRecord& r)
{
    if (r.sequence != 0) {
        if (r.sequence <= m_lastSequence)
            return; // already listed
        m_lastSequence = r.sequence;
    }
    // Told in the order the frames crossed the link, paused or not.
    const bool heartbeat = m_traffic.next(r.direction, r.frame);
    if (!paused()) {
        append(r, heartbeat);
        return;
    }
    m_held.emplace_back(r, heartbeat);
    if (m_held.size() > static_cast<std::size_t>(kMaxRows)) {
        m_held.pop_front();
        ++m_heldDropped;
    }
    QString note = (m_held.size() == 1 ? QStringLiteral("Paused: %1 new frame held")
                                       : QStringLiteral("Paused: %1 new frames held"))
                       .arg(m_held.size());
    if (m_heldDropped > 0)
        note += QStringLiteral(", %1 older ones only in the log").arg(m_heldDropped);
    m_pauseNote->setText(note);
}

void MonitorWindow::append(const consolelink::FrameLogRecord& r, bool heartbeat)
{
    if (m_model->append({r, heartbeat, std::nullopt}) && !m_repaint->isActive()) {
        m_view->setUpdatesEnabled(false);
        m_repaint->start();
    }
    if (!m_logPath.empty())
        updateEarlierButton(); // the first log lines may have made room
}

void MonitorWindow::refilter()
{
    m_model->setFilter(m_showHeartbeats->isChecked(), m_filter->text().trimmed());
    m_view->scrollToBottom();
}

void MonitorWindow::setPaused(bool paused)
{
    if (!paused)
        showHeld();
}

void MonitorWindow::showHeld()
{
    std::deque<std::pair<consolelink::FrameLogRecord, bool>> held;
    held.swap(m_held);
    m_heldDropped = 0;
    m_pauseNote->clear();
    for (const auto& [record, heartbeat] : held)
        append(record, heartbeat);
}

void MonitorWindow::showEvent(QShowEvent* event)
{
    m_model->setDescribing(true);
    QWidget::showEvent(event);
}

void MonitorWindow::setFrames(const std::vector<consolelink::FrameLogRecord>& records)
{
    m_traffic = {};
    std::vector<FrameListModel::Frame> frames;
    frames.reserve(records.size());
    for (const consolelink::FrameLogRecord& r : records) {
        if (r.sequence != 0) {
            if (r.sequence <= m_lastSequence)
                continue;
            m_lastSequence = r.sequence;
        }
        const bool heartbeat = m_traffic.next(r.direction, r.frame);
        frames.push_back({r, heartbeat, std::nullopt});
    }
    m_model->reset(std::move(frames));
    m_logPath.clear();
    sayLogNote();
    updateEarlierButton();
    m_view->scrollToBottom();
}

void MonitorWindow::setLogFiles(const std::vector<std::string>& paths)
{
    m_logs->clear();
    for (const std::string& p : paths)
        m_logs->addItem(QFileInfo(QString::fromStdString(p)).fileName(), QString::fromStdString(p));
    m_logs->setCurrentIndex(m_logs->count() - 1);
}

bool MonitorWindow::showLog(const std::string& path)
{
    const std::optional<consolelink::LinePage> page =
        consolelink::readLinePage(path, consolelink::kFileEnd, kMaxRows);
    if (!page) {
        m_logNote->setText(unreadableLog(path));
        return false;
    }
    m_traffic = {};
    m_logUnreadable = 0;
    m_model->reset(framesOfPage(*page, m_traffic, m_logUnreadable));
    m_logPath = path;
    m_logDroppedSeen = m_model->dropped();
    m_logBegin = page->begin;
    m_logOverlong = page->overlong;
    m_logUnfinished = page->unfinished;
    sayLogNote();
    updateEarlierButton();
    m_view->scrollToBottom();
    return true;
}

bool MonitorWindow::loadEarlierLines()
{
    if (!m_loadEarlier->isEnabled())
        return false;
    const std::optional<consolelink::LinePage> page =
        consolelink::readLinePage(m_logPath, m_logBegin, kMaxRows);
    if (!page) {
        // Gone meanwhile (a day's log is pruned after some weeks): what is listed stays.
        m_logNote->setText(unreadableLog(m_logPath));
        m_loadEarlier->setEnabled(false);
        return false;
    }
    consolelink::HeartbeatTraffic traffic;
    std::vector<FrameListModel::Frame> frames = framesOfPage(*page, traffic, m_logUnreadable);
    const std::size_t added = frames.size();
    const int rowsBefore = m_model->rowCount();
    const QModelIndex top = m_view->indexAt(QPoint(0, 0));
    const int topRow = top.isValid() ? top.row() : 0;
    m_model->prepend(std::move(frames));
    // The acknowledgement of a heartbeat on the page before is a heartbeat's too: tell the
    // first frames again, up to the first one sent (which settles the rest).
    m_model->remarkHeartbeats(added, [&traffic](FrameListModel::Frame& f) {
        f.heartbeat = traffic.next(f.record.direction, f.record.frame);
        return f.record.direction != consolelink::FrameDirection::Out;
    });
    m_logBegin = page->begin;
    m_logOverlong += page->overlong;
    sayLogNote();
    updateEarlierButton();
    // The row that was at the top stays there.
    const int shift = m_model->rowCount() - rowsBefore;
    if (m_model->rowCount() > 0)
        m_view->scrollTo(m_model->index(std::min(topRow + shift, m_model->rowCount() - 1), 0),
                         QAbstractItemView::PositionAtTop);
    return true;
}

void MonitorWindow::updateEarlierButton()
{
    if (!m_logPath.empty() && m_model->dropped() != m_logDroppedSeen) {
        // Live frames pushed the first log lines out: go on from the first one kept.
        m_logDroppedSeen = m_model->dropped();
        if (const std::optional<std::uint64_t> first = m_model->firstLogOffset())
            m_logBegin = *first;
        else
            m_logPath.clear(); // none of the log is left in the list
    }
    m_loadEarlier->setEnabled(!m_logPath.empty() && m_logBegin > 0);
}

void MonitorWindow::sayLogNote()
{
    QStringList parts;
    if (!m_logPath.empty()) {
        if (m_logUnreadable > 0)
            parts << QStringLiteral("%1 unreadable line%2")
                         .arg(m_logUnreadable)
                         .arg(m_logUnreadable == 1 ? "" : "s");
        if (m_logOverlong > 0)
            parts << QStringLiteral("%1 overlong line%2")
                         .arg(m_logOverlong)
                         .arg(m_logOverlong == 1 ? "" : "s");
    }
    QString note;
    if (!parts.isEmpty())
        note = QStringLiteral("Left out of the log: %1.").arg(parts.join(QStringLiteral(", ")));
    if (!m_logPath.empty() && m_logUnfinished) {
        if (!note.isEmpty())
            note += QLatin1Char(' ');
        note += QStringLiteral("The last line is still being written and is not shown.");
    }
    m_logNote->setText(note);
}
