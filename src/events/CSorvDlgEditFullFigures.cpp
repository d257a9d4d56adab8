/*
 * Loads the figures grid of one event and routine, lets the scores be typed in the grid, and saves
 * them all at once with the reason. m_values and m_stored run parallel to the model's rows:
 * m_stored keeps the scores as loaded, and m_values takes each score the grid reports through
 * scoreTaken. accept() compares the two lists to decide whether a reason is required before it
 * saves.
 */
#include "events/CSorvDlgEditFullFigures.h"

#include "controls/GridTableModel.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvSingleEditGridListCtrl.h"
#include "events/EventWords.h"
#include "events/FiguresGrid.h"
#include "events/TranslatedWidgets.h"
#include "i18n/Words.h"
#include "platform/prompts/Prompts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// The message is marked in the "events" context and is shown through events::eventsText().
const char* const CSorvDlgEditFullFigures::kMsgSaveFailed = AQ_TRANSLATE_NOOP(
    "events", "ERROR: The figures scores could not be saved; nothing was changed.");

CSorvDlgEditFullFigures::CSorvDlgEditFullFigures(CVelADOConnection& connection, int eventId,
                                                 int routine, QWidget* parent)
    : QDialog(parent), m_conn(connection), m_eventId(eventId)
{
    setObjectName(QStringLiteral("fullFiguresDialog"));
    std::vector<controls::GridRow> rows;
    // Each loaded row adds one model row and one entry to both value lists, so all three stay the
    // same length.
    for (FiguresGridRow& g : loadFiguresGrid(connection, eventId, routine)) {
        controls::GridRow r;
        r.cells = {g.draw, g.name, g.affil, g.age, g.figure};
        // The team id is carried in the row's value and read back on save.
        r.value = g.affilId;
        rows.push_back(std::move(r));
        m_values.push_back(g.value);
        m_stored.push_back(g.value);
    }
    m_model = new controls::GridTableModel(this);
    m_model->setContents(headers(), std::move(rows));
    // Columns 3 and 4 are Age and Figure.
    m_model->setRightAligned(3, true);
    m_model->setRightAligned(4, true);
    m_grid = new CSorvSingleEditGridListCtrl(*m_model, this);
    m_grid->setObjectName(QStringLiteral("figuresGrid"));
    m_grid->setAccessibleName(QStringLiteral("Figures"));
    connect(m_grid, &CSorvSingleEditGridListCtrl::scoreTaken, this, [this](int row, double value) {
        // A row outside the lists is ignored.
        if (row >= 0 && static_cast<size_t>(row) < m_values.size())
            m_values[static_cast<size_t>(row)] = value;
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    // Enter belongs to the grid: it moves down the column, never closes the dialog.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvDlgEditFullFigures::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QLabel* caption =
        events::sourceLabel(staticMetaObject.className(), QT_TR_NOOP("Reason:"), this);
    m_reason = new ReasonBox(this);
    caption->setBuddy(m_reason);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(caption);
    layout->addWidget(m_reason);
    layout->addWidget(buttons);
    resize(520, 480);
    retranslate();
    m_grid->setFocus();
}

QStringList CSorvDlgEditFullFigures::headers()
{
    return {tr("Draw"), tr("Name"), tr("Affil"), tr("Age"), tr("Figure")};
}

void CSorvDlgEditFullFigures::retranslate()
{
    setWindowTitle(tr("Edit Figures Scores"));
    m_model->setHeaderTexts(headers());
    // Each column at least as wide as its heading in the language shown.
    const int widths[] = {50, 200, 75, 75, 70};
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnWidth(c,
                               std::max(widths[c], m_grid->horizontalHeader()->sectionSizeHint(c)));
    events::retranslateWidgets(this);
}

void CSorvDlgEditFullFigures::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

CSorvDlgEditFullFigures::~CSorvDlgEditFullFigures()
{
    // The grid was given the model by reference and was created after it. Deleting it here ends
    // the grid before the dialog's children, the model among them, are destroyed.
    delete m_grid;
}

void CSorvDlgEditFullFigures::accept()
{
    // An editor still open ends first, so the score being typed counts; after a refused score
    // the dialog stays open on that row for the score to be typed again.
    if (!m_grid->commitEdit())
        return;
    // Typing the scores of the event is no correction; changing one given before is.
    bool corrects = false;
    // Example: a stored 0 typed in as 65.2 is a first score; a stored 65.2 changed to 66.0 is a
    // correction and needs a reason.
    for (size_t r = 0; r < m_values.size(); ++r)
        corrects = corrects || (m_stored[r] > 0.0 && m_values[r] != m_stored[r]);
    // Official results are changed by any figures score: that needs its reason too.
    if ((corrects || m_reason->required()) && !m_reason->checkGiven(this))
        return;
    // Each row sent to the save takes its name, affiliation and figure from the model cells, its
    // score from m_values and its team id from the row value; draw and age are not passed.
    std::vector<FiguresGridRow> rows;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const controls::GridRow* g = m_model->rowAt(r);
        FiguresGridRow row;
        row.name = g->cells.value(1);
        row.affil = g->cells.value(2);
        row.figure = g->cells.value(4);
        row.value = m_values[static_cast<size_t>(r)];
        row.affilId = g->value.toInt();
        rows.push_back(std::move(row));
    }
    // A failed save shows the message and leaves the dialog open with everything typed.
    if (!saveFiguresGrid(m_conn, m_eventId, rows, m_reason->reason())) {
        Prompts::message(this, events::eventsText(kMsgSaveFailed));
        return;
    }
    QDialog::accept();
}
