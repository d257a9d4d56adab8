/*
 * Shows a list of events with an action, a cancel and a delete button whose captions are set
 * through setCaptions. setRows fills a read-only grid model with one row per event, keeps each
 * event id as the row's value and paints the active event yellow. Double-clicking a row, or the
 * action button with a focused row, stores that id in m_chosenId and accepts the dialog. The
 * delete button leaves the dialog open and passes the focused row's id to the handler given to
 * setDeleteHandler; both buttons show a message instead when no row has focus.
 */
#include "events/CSorvOpenEventDlg.h"

#include "controls/CKtGridListCtrl.h"
#include "controls/GridTableModel.h"
#include "events/EventWords.h"
#include "i18n/Words.h"
#include "platform/prompts/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

const char* const CSorvOpenEventDlg::kMsgSelectToOpen =
    AQ_TRANSLATE_NOOP("events", "Must Select An Event To Open!");
const char* const CSorvOpenEventDlg::kMsgSelectToDelete =
    AQ_TRANSLATE_NOOP("events", "Must Select An Event To Delete!");

namespace {

// Column order here must match the cell order in setRows: Free comes before Technical.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Event Name"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Date"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Time"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Type"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Figures"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Free"),
                                QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Technical")};

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace

CSorvOpenEventDlg::CSorvOpenEventDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("openEventDialog"));
    // Read-only, whole-row selection; Enter goes to the dialog's default button.
    m_model = new controls::GridTableModel(this);
    // The list starts with headers and no rows until setRows is called.
    m_model->setContents(headers(), {});
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setAccessibleName(QStringLiteral("Events"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    // Column 0 takes the spare width; setRows sizes the other columns to their contents.
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setMinimumWidth(640);
    // A double-click takes the clicked row's id directly, without going through the focused row.
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(m_model->rowValue(index.row()).toInt()); });

    auto button = [this](const char* objectName) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(objectName));
        // With autoDefault off on every button, only the action button set as default below
        // answers Enter, whichever button has focus.
        b->setAutoDefault(false);
        return b;
    };
    m_action = button("actionButton");
    m_cancel = button("cancelButton");
    m_delete = button("deleteButton");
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
    // The caption pointers are kept and translated later, so they must outlive the dialog; string
    // literals do.
    setCaptions(QT_TR_NOOP("Open Event"), QT_TR_NOOP("Open"), QT_TR_NOOP("Cancel"),
                QT_TR_NOOP("Delete"));
}

QStringList CSorvOpenEventDlg::headers()
{
    QStringList shown;
    for (const char* h : kHeaders)
        shown << tr(h);
    return shown;
}

void CSorvOpenEventDlg::setCaptions(const char* title, const char* action, const char* cancel,
                                    const char* del)
{
    // Translation happens in retranslate, now and on every language change, always from these kept
    // pointers.
    m_captions = {title, action, cancel, del};
    retranslate();
    // Accessible names stay English: tools find the buttons by them.
    m_action->setAccessibleName(QString::fromLatin1(action) + QStringLiteral(" event"));
    m_cancel->setAccessibleName(QString::fromLatin1(cancel));
    m_delete->setAccessibleName(QString::fromLatin1(del) + QStringLiteral(" event"));
}

void CSorvOpenEventDlg::retranslate()
{
    setWindowTitle(tr(m_captions[0]));
    m_action->setText(tr(m_captions[1]));
    m_cancel->setText(tr(m_captions[2]));
    m_delete->setText(tr(m_captions[3]));
    m_model->setHeaderTexts(headers());
}

void CSorvOpenEventDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CSorvOpenEventDlg::showButtons(bool action, bool cancel, bool del)
{
    const std::pair<QPushButton*, bool> shown[] = {
        {m_action, action}, {m_cancel, cancel}, {m_delete, del}};
    // Each button is hidden and disabled together, so a hidden action button cannot be triggered
    // through Enter either.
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
        controls::GridRow r;
        // Cells follow kHeaders: name, date, time, type, figures, free, technical.
        r.cells = {QString::fromStdString(s.title), QString::fromStdString(s.date),
                   QString::fromStdString(s.time),  events::eventTypeName(s.eventType),
                   percentText(s.figuresPct),       percentText(s.freePct),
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
    // A later active row overrides an earlier choice: with row 1 of three active, row 1 is chosen;
    // a single inactive row is chosen as 0; two inactive rows leave nothing chosen.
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
    // Uses the row with keyboard focus, which setRows sets; -1 when no row has it.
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
        Prompts::message(this, events::eventsText(kMsgSelectToOpen));
        return;
    }
    choose(id);
}

void CSorvOpenEventDlg::onDelete()
{
    const int id = selectedEventId();
    if (id < 0) {
        Prompts::message(this, events::eventsText(kMsgSelectToDelete));
        return;
    }
    // Without a handler Delete does nothing; the dialog itself never removes the row.
    if (m_deleteHandler)
        m_deleteHandler(id);
}
