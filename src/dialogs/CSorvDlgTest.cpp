/*
 * A test page with two labels and three push buttons that are always disabled. retranslate sets
 * every visible text. The captions come from kButtons through tr, in the "CSorvDlgTest" context
 * they were marked with. The accessible names keep the English source text in every language.
 */
#include "dialogs/CSorvDlgTest.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Each button's caption (also its English accessible name) and object name.
const char* const kButtons[][2] = {
    {QT_TRANSLATE_NOOP("CSorvDlgTest", "Cycle On\\Off"), "cycleButton"},
    {QT_TRANSLATE_NOOP("CSorvDlgTest", "Show Digit"), "showDigitButton"},
    {QT_TRANSLATE_NOOP("CSorvDlgTest", "Show Address"), "showAddressButton"}};
} // namespace

CSorvDlgTest::CSorvDlgTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("testPage"));
    setAccessibleName(QStringLiteral("Test"));
    auto* grid = new QGridLayout(this);
    m_source = new QLabel(this);
    m_level = new QLabel(this);
    grid->addWidget(m_source, 0, 0);
    grid->addWidget(m_level, 1, 0);
    int row = 0;
    // `row` counts the buttons: button i sits in row i of column 1 and in m_buttons[i], while the
    // two labels share rows 0 and 1 in column 0.
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(b[1]));
        button->setAccessibleName(QString::fromLatin1(b[0]));
        // Disabled from the start and never enabled in this class.
        button->setEnabled(false);
        grid->addWidget(button, row, 1);
        m_buttons[row++] = button;
    }
    // The empty row after the last button and column 2 take up any extra space, which keeps the
    // labels and buttons at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    retranslate();
}

void CSorvDlgTest::retranslate()
{
    m_source->setText(tr("Source"));
    m_level->setText(tr("Level"));
    for (int i = 0; i < 3; ++i) {
        // tr finds these texts because the class context matches the context QT_TRANSLATE_NOOP
        // marked them with.
        m_buttons[i]->setText(tr(kButtons[i][0]));
        m_buttons[i]->setToolTip(tr("The scoreboard test functions are not driven by this "
                                    "station"));
    }
}

void CSorvDlgTest::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
