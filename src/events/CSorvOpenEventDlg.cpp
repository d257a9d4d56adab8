#include "events/CSorvOpenEventDlg.h"

#include "controls/CKtGridListCtrl.h"
#include "controls/GridTableModel.h"
#include "platform/prompts/Prompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

const char* const CSorvOpenEventDlg::kMsgSelectToOpen = "Must Select An Event To Open!";
const char* const CSorvOpenEventDlg::kMsgSelectToDelete = "Must Select An Event To Delete!";

namespace {

const QStringList kHeaders = {QStringLiteral("Event Name"), QStringLiteral("Date"),
                              QStringLiteral("Time"),       QStringLiteral("Type"),
                              QStringLiteral("Figures"),    QStringLiteral("Free"),
                              QStringLiteral("Technical")};

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace

CSorvOpenEventDlg::CSorvOpenEventDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("openEventDialog"));
    setWindowTitle(QStringLiteral("Open Event"));

    // Read-only, whole-row selection; Enter goes to the dialog's default button.
    m_model = new controls::GridTableModel(this);
    m_model->setContents(kHeaders, {});
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setAccessibleName(QStringLiteral("Events"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setMinimumWidth(640);
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(m_model->rowValue(index.row()).toInt()); });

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
    std::vector<controls::GridRow> grid;
    grid.reserve(rows.size());
    for (const events::EventRow& row : rows) {
        const tagEventSetup& s = row.setup;
        const bool knownType = s.eventType >= 0 && s.eventType < kEventTypeCount;
        controls::GridRow r;
        r.cells = {QString::fromStdString(s.title),
                   QString::fromStdString(s.date),
                   QString::fromStdString(s.time),
                   knownType ? QString::fromLatin1(kEventTypeNames[s.eventType]) : QString(),
                   percentText(s.figuresPct),
                   percentText(s.freePct),
                   percentText(s.techPct)};
        if (row.active)
            r.background = QColor(Qt::yellow);
        r.value = row.eventId;
        grid.push_back(std::move(r));
    }
    m_model->setRows(std::move(grid));
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    // The open event, else the only one, is chosen already: Enter takes it. The list holds the
    // keyboard focus, its chosen row drawn with the focus frame.
    int chosen = rows.size() == 1 ? 0 : -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].active)
            chosen = static_cast<int>(i);
    if (chosen >= 0) {
        const QModelIndex at = m_model->index(chosen, 0);
        m_list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        m_list->scrollTo(at);
    }
    m_list->setFocus();
}

void CSorvOpenEventDlg::setDeleteHandler(std::function<void(int eventId)> handler)
{
    m_deleteHandler = std::move(handler);
}

int CSorvOpenEventDlg::selectedEventId() const
{
    const int row = m_list->focusRow();
    return row < 0 ? -1 : m_model->rowValue(row).toInt();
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
