#include "dialogs/MonitorWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

MonitorWindow::MonitorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("monitorWindow"));
    setWindowTitle(QStringLiteral("Monitor"));
    m_frames = new QTreeWidget(this);
    m_frames->setObjectName(QStringLiteral("framesList"));
    m_frames->setAccessibleName(QStringLiteral("Frames"));
    m_frames->setHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Direction"), QStringLiteral("Frame")});
    m_frames->setRootIsDecorated(false);
    m_frames->setUniformRowHeights(true);
    m_frames->setFont(QFont(QStringLiteral("Monospace")));
    m_frames->header()->setStretchLastSection(true);
    m_frames->setColumnWidth(0, 110);
    m_frames->setColumnWidth(1, 70);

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
    layout->addWidget(m_frames, 1);
    layout->addLayout(bar);
    resize(900, 420);
}

void MonitorWindow::addFrame(const consolelink::FrameLogRecord& r)
{
    if (r.sequence != 0) {
        if (r.sequence <= m_lastSequence)
            return; // already listed
        m_lastSequence = r.sequence;
    }
    auto* item = new QTreeWidgetItem(m_frames);
    item->setText(0, QString::fromStdString(r.wallTime));
    item->setText(1, r.direction == consolelink::FrameDirection::In ? QStringLiteral("in")
                                                                    : QStringLiteral("out"));
    QString shown = QString::fromLatin1(consolelink::readableBytes(r.frame));
    // A collapsed run and a frame the station dropped say so beside the bytes.
    if (r.count > 1)
        shown += QStringLiteral("   (x%1)").arg(r.count);
    if (!r.discarded.empty())
        shown += QStringLiteral("   [discarded: %1]").arg(QString::fromStdString(r.discarded));
    item->setText(2, shown);
    while (m_frames->topLevelItemCount() > kMaxRows)
        delete m_frames->takeTopLevelItem(0);
    m_frames->scrollToItem(item);
}

void MonitorWindow::setFrames(const std::vector<consolelink::FrameLogRecord>& records)
{
    m_frames->clear();
    for (const consolelink::FrameLogRecord& r : records)
        addFrame(r);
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
