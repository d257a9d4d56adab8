#include "dialogs/MonitorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Kept on each row's first column: what the row needs to be put in words later and filtered.
constexpr int kHeartbeatRole = Qt::UserRole;
constexpr int kBytesRole = Qt::UserRole + 1;
constexpr int kDirectionRole = Qt::UserRole + 2;
constexpr int kDescribedRole = Qt::UserRole + 3;

} // namespace

MonitorWindow::MonitorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("monitorWindow"));
    setWindowTitle(QStringLiteral("Monitor"));
    m_frames = new QTreeWidget(this);
    m_frames->setObjectName(QStringLiteral("framesList"));
    m_frames->setAccessibleName(QStringLiteral("Frames"));
    m_frames->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Direction"),
                               QStringLiteral("Frame"), QStringLiteral("Meaning")});
    m_frames->setRootIsDecorated(false);
    m_frames->setUniformRowHeights(true);
    m_frames->setFont(QFont(QStringLiteral("Monospace")));
    m_frames->header()->setStretchLastSection(true);
    m_frames->setColumnWidth(TimeColumn, 110);
    m_frames->setColumnWidth(DirectionColumn, 70);
    m_frames->setColumnWidth(FrameColumn, 360);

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
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Log:"), this));
    bar->addWidget(m_logs, 1);
    bar->addWidget(show);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_frames, 1);
    layout->addLayout(bar);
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
    auto* item = new QTreeWidgetItem(m_frames);
    item->setText(TimeColumn, QString::fromStdString(r.wallTime));
    item->setText(DirectionColumn, r.direction == consolelink::FrameDirection::In
                                       ? QStringLiteral("in")
                                       : QStringLiteral("out"));
    QString shown = QString::fromLatin1(consolelink::readableBytes(r.frame));
    // A collapsed run and a frame the station dropped say so beside the bytes.
    if (r.count > 1)
        shown += QStringLiteral("   (x%1)").arg(r.count);
    if (!r.discarded.empty())
        shown += QStringLiteral("   [discarded: %1]").arg(QString::fromStdString(r.discarded));
    item->setText(FrameColumn, shown);
    item->setData(0, kHeartbeatRole, heartbeat);
    item->setData(0, kBytesRole, QByteArray::fromStdString(r.frame));
    item->setData(0, kDirectionRole, static_cast<int>(r.direction));
    if (isVisible())
        describe(item);
    applyFilter(item);
    while (m_frames->topLevelItemCount() > kMaxRows)
        delete m_frames->takeTopLevelItem(0);
    if (!item->isHidden())
        m_frames->scrollToItem(item);
}

void MonitorWindow::describe(QTreeWidgetItem* item) const
{
    if (item->data(0, kDescribedRole).toBool())
        return;
    const QByteArray bytes = item->data(0, kBytesRole).toByteArray();
    const auto direction =
        static_cast<consolelink::FrameDirection>(item->data(0, kDirectionRole).toInt());
    const QString words = QString::fromStdString(
        consolelink::frameWords(std::string_view(bytes.constData(), bytes.size()), direction));
    item->setText(MeaningColumn, words);
    item->setToolTip(MeaningColumn, words); // a long entry or scoreboard page, whole
    item->setData(0, kDescribedRole, true);
}

void MonitorWindow::applyFilter(QTreeWidgetItem* item) const
{
    bool hide = item->data(0, kHeartbeatRole).toBool() && !m_showHeartbeats->isChecked();
    const QString text = m_filter->text().trimmed();
    if (!hide && !text.isEmpty()) {
        describe(item); // the words are part of what is searched
        hide = !item->text(FrameColumn).contains(text, Qt::CaseInsensitive) &&
               !item->text(MeaningColumn).contains(text, Qt::CaseInsensitive);
    }
    item->setHidden(hide);
}

void MonitorWindow::refilter()
{
    QTreeWidgetItem* last = nullptr;
    for (int k = 0; k < m_frames->topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = m_frames->topLevelItem(k);
        applyFilter(item);
        if (!item->isHidden())
            last = item;
    }
    if (last)
        m_frames->scrollToItem(last);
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
    for (int k = 0; k < m_frames->topLevelItemCount(); ++k)
        describe(m_frames->topLevelItem(k));
    QWidget::showEvent(event);
}

void MonitorWindow::setFrames(const std::vector<consolelink::FrameLogRecord>& records)
{
    m_frames->clear();
    m_traffic = {};
    for (const consolelink::FrameLogRecord& r : records) {
        if (r.sequence != 0) {
            if (r.sequence <= m_lastSequence)
                continue;
            m_lastSequence = r.sequence;
        }
        append(r, m_traffic.next(r.direction, r.frame));
    }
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
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    std::vector<consolelink::FrameLogRecord> records;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (auto r = consolelink::parseFrameLogLine(line.toStdString()))
            records.push_back(std::move(*r));
    }
    setFrames(records);
    return true;
}
