#include "events/CSorvOpenEventDlg.h"

#include "platform/prompts/Prompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

const char* const CSorvOpenEventDlg::kMsgSelectToOpen = "Must Select An Event To Open!";
const char* const CSorvOpenEventDlg::kMsgSelectToDelete = "Must Select An Event To Delete!";

namespace {

constexpr int kIdRole = Qt::UserRole;

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace

CSorvOpenEventDlg::CSorvOpenEventDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("openEventDialog"));
    setWindowTitle(QStringLiteral("Open Event"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setAccessibleName(QStringLiteral("Events"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({QStringLiteral("Event Name"), QStringLiteral("Date"),
                             QStringLiteral("Time"), QStringLiteral("Type"),
                             QStringLiteral("Figures"), QStringLiteral("Free"),
                             QStringLiteral("Technical")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setMinimumWidth(640);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { choose(item->data(0, kIdRole).toInt()); });

    auto button = [this](const char* objectName, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setAutoDefault(false);
        return b;
    };
    m_action = button("actionButton", QStringLiteral("Open"));
    m_cancel = button("cancelButton", QStringLiteral("Cancel"));
    m_delete = button("deleteButton", QStringLiteral("Delete"));
    m_action->setDefault(true);
    connect(m_action, &QPushButton::clicked, this, [this] { onAction(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_delete, &QPushButton::clicked, this, [this] { onDelete(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_action);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    setCaptions(windowTitle(), m_action->text(), m_cancel->text(), m_delete->text());
}

void CSorvOpenEventDlg::setCaptions(const QString& title, const QString& action,
                                    const QString& cancel, const QString& del)
{
    setWindowTitle(title);
    m_action->setText(action);
    m_action->setAccessibleName(action + QStringLiteral(" event"));
    m_cancel->setText(cancel);
    m_cancel->setAccessibleName(cancel);
    m_delete->setText(del);
    m_delete->setAccessibleName(del + QStringLiteral(" event"));
}

void CSorvOpenEventDlg::showButtons(bool action, bool cancel, bool del)
{
    const std::pair<QPushButton*, bool> shown[] = {
        {m_action, action}, {m_cancel, cancel}, {m_delete, del}};
    for (const auto& [b, on] : shown) {
        b->setVisible(on);
        b->setEnabled(on);
    }
}

void CSorvOpenEventDlg::setRows(const std::vector<events::EventRow>& rows)
{
    m_list->clear();
    for (const events::EventRow& row : rows) {
        const tagEventSetup& s = row.setup;
        const bool knownType = s.eventType >= 0 && s.eventType < kEventTypeCount;
        auto* item = new QTreeWidgetItem(
            m_list, {QString::fromStdString(s.title), QString::fromStdString(s.date),
                     QString::fromStdString(s.time),
                     knownType ? QString::fromLatin1(kEventTypeNames[s.eventType]) : QString(),
                     percentText(s.figuresPct), percentText(s.freePct), percentText(s.techPct)});
        item->setData(0, kIdRole, row.eventId);
        if (row.active) {
            for (int c = 0; c < m_list->columnCount(); ++c)
                item->setBackground(c, QColor(Qt::yellow));
        }
    }
    for (int c = 1; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
}

void CSorvOpenEventDlg::setDeleteHandler(std::function<void(int eventId)> handler)
{
    m_deleteHandler = std::move(handler);
}

int CSorvOpenEventDlg::selectedEventId() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, kIdRole).toInt();
}

void CSorvOpenEventDlg::choose(int eventId)
{
    m_chosenId = eventId;
    accept();
}

void CSorvOpenEventDlg::onAction()
{
    const int id = selectedEventId();
    if (id < 0) {
        Prompts::message(this, QString::fromLatin1(kMsgSelectToOpen));
        return;
    }
    choose(id);
}

void CSorvOpenEventDlg::onDelete()
{
    const int id = selectedEventId();
    if (id < 0) {
        Prompts::message(this, QString::fromLatin1(kMsgSelectToDelete));
        return;
    }
    if (m_deleteHandler)
        m_deleteHandler(id);
}
