/*
 * Builds the monitor window and feeds its FrameListModel from two sources: live records through
 * addFrame, or pages of a frame log through showLog and loadEarlierLines. Live records pass a
 * sequence check and then the heartbeat tracker m_traffic in arrival order; after that they go to
 * the model, or wait in m_held while Pause is down and are replayed through append when it is
 * released. Log pages are turned into frames by framesOfPage. m_logBegin and m_logDroppedSeen,
 * checked against the model's drop count, keep "Load earlier lines" pointing at the first log line
 * still kept. Appends that list a row hide view updates until the repaint timer fires.
 */
#include "dialogs/MonitorWindow.h"

#include "link/LinePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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
#include <algorithm>
#include <utility>

namespace {

// A page of log lines as frames, each with the offset of its line; blank lines are no frames,
// other lines that do not parse are counted.
std::vector<FrameListModel::Frame> framesOfPage(const consolelink::LinePage& page,
                                                consolelink::HeartbeatTraffic& traffic,
                                                std::size_t& unreadable)
{
    // Each line yields at most one frame, so the page's line count bounds the vector.
    std::vector<FrameListModel::Frame> out;
    out.reserve(page.lines.size());
    for (const consolelink::PageLine& line : page.lines) {
        std::optional<consolelink::FrameLogRecord> r = consolelink::parseFrameLogLine(line.text);
        if (!r) {
            // Only lines holding something besides spaces and tabs count as unreadable: "  \t" or
            // "" is passed over silently, while "xyz" adds one to the caller's count.
            if (line.text.find_first_not_of(" \t") != std::string::npos)
                ++unreadable;
            continue;
        }
        // Marks depend on every frame before this one in the tracker, so lines are fed in file
        // order; the caller chooses whether the tracker carries on from earlier frames or starts
        // fresh.
        const bool heartbeat = traffic.next(r->direction, r->frame);
        out.push_back({std::move(*r), heartbeat, line.offset});
    }
    return out;
}

} // namespace

MonitorWindow::MonitorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("monitorWindow"));
    // The model keeps kMaxRows frames and trims the oldest beyond a tenth more than that.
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

    m_showHeartbeats =
        m_texts.add(new QCheckBox(this), QT_TRANSLATE_NOOP("MonitorWindow", "Show &heartbeats"));
    m_showHeartbeats->setObjectName(QStringLiteral("showHeartbeatsBox"));
    m_showHeartbeats->setAccessibleName(
        QStringLiteral("Show heartbeats and their acknowledgements"));
    connect(m_showHeartbeats, &QCheckBox::toggled, this, [this] { refilter(); });
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filterEdit"));
    m_filter->setAccessibleName(QStringLiteral("Show only frames containing"));
    m_filter->setClearButtonEnabled(true);
    connect(m_filter, &QLineEdit::textChanged, this, [this] { refilter(); });
    auto* filterLabel =
        m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("MonitorWindow", "&Filter:"));
    filterLabel->setBuddy(m_filter);
    m_pause = m_texts.add(new QPushButton(this), QT_TRANSLATE_NOOP("MonitorWindow", "&Pause"));
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_pause->setAccessibleName(QStringLiteral("Pause the list"));
    m_pause->setCheckable(true);
    // Pressing only changes what paused() returns, which addFrame checks for each frame; setPaused
    // acts on release alone.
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
    auto* show = m_texts.add(new QPushButton(this), QT_TRANSLATE_NOOP("MonitorWindow", "Show Log"));
    show->setObjectName(QStringLiteral("showLogButton"));
    show->setAccessibleName(QStringLiteral("Show the chosen frame log"));
    connect(show, &QPushButton::clicked, this, [this] {
        // The index is -1 while the box is empty; the item data holds the full path, while the
        // shown text is only the file name.
        if (m_logs->currentIndex() >= 0)
            showLog(m_logs->currentData().toString().toStdString());
    });
    m_loadEarlier = m_texts.add(new QPushButton(this),
                                QT_TRANSLATE_NOOP("MonitorWindow", "Load earlier lines"));
    m_loadEarlier->setObjectName(QStringLiteral("loadEarlierButton"));
    m_loadEarlier->setAccessibleName(QStringLiteral("Load earlier lines of the frame log"));
    // Stays off until a log is shown; updateEarlierButton decides from then on.
    m_loadEarlier->setEnabled(false);
    connect(m_loadEarlier, &QPushButton::clicked, this, [this] { loadEarlierLines(); });
    m_logNote = new QLabel(this);
    m_logNote->setObjectName(QStringLiteral("logNote"));
    m_logNote->setAccessibleName(QStringLiteral("Lines of the frame log left out"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("MonitorWindow", "Log:")));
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
    // Single shot and started only when idle, so a burst of frames gets one paint per interval;
    // the first listed frame starts the interval.
    m_repaint->setSingleShot(true);
    m_repaint->setInterval(kRepaintMs);
    connect(m_repaint, &QTimer::timeout, this, [this] {
        // Turns back on the updates that append switched off, then shows the newest row.
        m_view->setUpdatesEnabled(true);
        m_view->scrollToBottom();
    });
    retranslate();
    resize(1000, 420);
}

void MonitorWindow::retranslate()
{
    setWindowTitle(tr("Monitor"));
    // Captions registered through m_texts.add are set again under the "MonitorWindow" context.
    m_texts.show("MonitorWindow");
    m_filter->setPlaceholderText(tr("text in the frame or its meaning"));
    m_model->retranslate();
    // Each column as wide as it always was, or as its heading in this language.
    const std::pair<int, int> widths[] = {
        {TimeColumn, 110}, {DirectionColumn, 70}, {FrameColumn, 360}};
    // Example: if a heading needs 130 pixels, the Direction column gets 130 instead of 70. The
    // Meaning column is left out because it stretches to the rest.
    for (const auto& [column, width] : widths)
        m_view->setColumnWidth(
            column, std::max(width, m_view->horizontalHeader()->sectionSizeHint(column)));
    sayPauseNote();
    sayLogNote();
}

void MonitorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool MonitorWindow::paused() const
{
    return m_pause->isChecked();
}

void MonitorWindow::addFrame(const consolelink::FrameLogRecord& r)
{
    // Sequence 0 marks an unnumbered record; it is neither checked nor remembered. With 41 as the
    // last listed, 40 and 41 are skipped, while 42 is listed and becomes the last.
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
    // Example: with 5000 held, the 5001st pushes out the oldest, which is counted in m_heldDropped
    // for the pause note.
    if (m_held.size() > static_cast<std::size_t>(kMaxRows)) {
        m_held.pop_front();
        ++m_heldDropped;
    }
    sayPauseNote();
}

void MonitorWindow::sayPauseNote()
{
    if (m_held.empty()) {
        m_pauseNote->clear();
        return;
    }
    const int held = static_cast<int>(m_held.size());
    // One form for one, the language's plural forms for any other number.
    QString note = held == 1 ? tr("Paused: 1 new frame held")
                             : tr("Paused: %n new frames held", nullptr, held);
    // Narrowed to int because tr takes the %n number as int.
    const int dropped = static_cast<int>(m_heldDropped);
    if (dropped > 0)
        note += dropped == 1 ? tr(", 1 older one only in the log")
                             : tr(", %n older ones only in the log", nullptr, dropped);
    m_pauseNote->setText(note);
}

void MonitorWindow::append(const consolelink::FrameLogRecord& r, bool heartbeat)
{
    // The model returns true only when the frame is listed. Hidden heartbeats therefore start no
    // repaint, and a running timer is left alone so the paint is not pushed back.
    if (m_model->append({r, heartbeat, std::nullopt}) && !m_repaint->isActive()) {
        m_view->setUpdatesEnabled(false);
        m_repaint->start();
    }
    if (!m_logPath.empty())
        updateEarlierButton(); // the first log lines may have made room
}

void MonitorWindow::refilter()
{
    // Spaces around the typed text are trimmed, so they do not narrow the list.
    m_model->setFilter(m_showHeartbeats->isChecked(), m_filter->text().trimmed());
    m_view->scrollToBottom();
}

void MonitorWindow::setPaused(bool paused)
{
    // Pausing needs nothing here: addFrame holds frames as long as the button is down.
    if (!paused)
        showHeld();
}

void MonitorWindow::showHeld()
{
    std::deque<std::pair<consolelink::FrameLogRecord, bool>> held;
    // m_held is emptied in one step before the replay, and the pause note is cleared along with
    // it.
    held.swap(m_held);
    m_heldDropped = 0;
    m_pauseNote->clear();
    for (const auto& [record, heartbeat] : held)
        append(record, heartbeat);
}

void MonitorWindow::showEvent(QShowEvent* event)
{
    // Called on every show; nothing here turns describing off again, so it stays on after the
    // first show.
    m_model->setDescribing(true);
    QWidget::showEvent(event);
}

void MonitorWindow::setFrames(const std::vector<consolelink::FrameLogRecord>& records)
{
    // Heartbeat marks start over with the new records. m_lastSequence is kept, so records numbered
    // at or below the last seen are still skipped.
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
    // With no log path the list counts as live, so updateEarlierButton turns the button off.
    m_logPath.clear();
    m_unreadableLog.clear();
    sayLogNote();
    updateEarlierButton();
    m_view->scrollToBottom();
}

void MonitorWindow::setLogFiles(const std::vector<std::string>& paths)
{
    m_logs->clear();
    for (const std::string& p : paths)
        m_logs->addItem(QFileInfo(QString::fromStdString(p)).fileName(), QString::fromStdString(p));
    // Selects the last entry, the newest when paths come oldest first; with no paths this is -1,
    // meaning no selection.
    m_logs->setCurrentIndex(m_logs->count() - 1);
}

bool MonitorWindow::showLog(const std::string& path)
{
    const std::optional<consolelink::LinePage> page =
        consolelink::readLinePage(path, consolelink::kFileEnd, kMaxRows);
    // On failure only the note changes; the list, m_logPath and m_logBegin stay as they were.
    if (!page) {
        m_unreadableLog = path;
        sayLogNote();
        return false;
    }
    m_unreadableLog.clear();
    m_traffic = {};
    m_logUnreadable = 0;
    // The unreadable count is zeroed first because framesOfPage adds to it.
    m_model->reset(framesOfPage(*page, m_traffic, m_logUnreadable));
    m_logPath = path;
    // Takes the drop count after the reset, so updateEarlierButton reacts only to frames dropped
    // later by live appends.
    m_logDroppedSeen = m_model->dropped();
    m_logBegin = page->begin;
    // These replace the previous log's values; later pages add to the overlong count.
    m_logOverlong = page->overlong;
    m_logUnfinished = page->unfinished;
    sayLogNote();
    updateEarlierButton();
    m_view->scrollToBottom();
    return true;
}

bool MonitorWindow::loadEarlierLines()
{
    // Also guards direct calls, for example while no log is shown or its first line is reached.
    if (!m_loadEarlier->isEnabled())
        return false;
    const std::optional<consolelink::LinePage> page =
        consolelink::readLinePage(m_logPath, m_logBegin, kMaxRows);
    if (!page) {
        // Gone meanwhile (a day's log is pruned after some weeks): what is listed stays.
        m_unreadableLog = m_logPath;
        sayLogNote();
        m_loadEarlier->setEnabled(false);
        return false;
    }
    // The earlier page gets its own fresh tracker, read from its first line on.
    consolelink::HeartbeatTraffic traffic;
    std::vector<FrameListModel::Frame> frames = framesOfPage(*page, traffic, m_logUnreadable);
    const std::size_t added = frames.size();
    const int rowsBefore = m_model->rowCount();
    const QModelIndex top = m_view->indexAt(QPoint(0, 0));
    // With nothing visible, row 0 stands in as the top row.
    const int topRow = top.isValid() ? top.row() : 0;
    m_model->prepend(std::move(frames));
    // The acknowledgement of a heartbeat on the page before is a heartbeat's too: tell the
    // first frames again, up to the first one sent (which settles the rest).
    m_model->remarkHeartbeats(added, [&traffic](FrameListModel::Frame& f) {
        f.heartbeat = traffic.next(f.record.direction, f.record.frame);
        return f.record.direction != consolelink::FrameDirection::Out;
    });
    m_logBegin = page->begin;
    // Overlong lines add up over pages; the unfinished flag is left alone because it only concerns
    // the file's last line.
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
    // A changed drop count means live appends trimmed frames from the front, possibly log lines.
    if (!m_logPath.empty() && m_model->dropped() != m_logDroppedSeen) {
        // Live frames pushed the first log lines out: go on from the first one kept.
        m_logDroppedSeen = m_model->dropped();
        if (const std::optional<std::uint64_t> first = m_model->firstLogOffset())
            m_logBegin = *first;
        else
            m_logPath.clear(); // none of the log is left in the list
    }
    // Offset 0 means the page already starts at the file's first line, so there is nothing
    // earlier.
    m_loadEarlier->setEnabled(!m_logPath.empty() && m_logBegin > 0);
}

void MonitorWindow::sayLogNote()
{
    // An unreadable log replaces every other part of the note.
    if (!m_unreadableLog.empty()) {
        m_logNote->setText(
            tr("The frame log %1 cannot be read.").arg(QString::fromStdString(m_unreadableLog)));
        return;
    }
    QStringList parts;
    if (!m_logPath.empty()) {
        if (m_logUnreadable > 0)
            parts << (m_logUnreadable == 1
                          ? tr("1 unreadable line")
                          : tr("%n unreadable lines", nullptr, static_cast<int>(m_logUnreadable)));
        if (m_logOverlong > 0)
            parts << (m_logOverlong == 1
                          ? tr("1 overlong line")
                          : tr("%n overlong lines", nullptr, static_cast<int>(m_logOverlong)));
    }
    QString note;
    if (!parts.isEmpty())
        note = tr("Left out of the log: %1.").arg(parts.join(tr(", ")));
    // The unfinished note shows only while a log is shown, after any left-out counts.
    if (!m_logPath.empty() && m_logUnfinished) {
        if (!note.isEmpty())
            note += QLatin1Char(' ');
        note += tr("The last line is still being written and is not shown.");
    }
    m_logNote->setText(note);
}
