#include "dialogs/CSorvSettingsDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSorvSettingsDlg::CSorvSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chooseSettingsDialog"));
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("settingsWarning"));
    m_warning->setWordWrap(true);
    // Each button is announced by its caption; what it does is its description. The captions
    // name the buttons in English for whatever finds them.
    m_console = new QPushButton(this);
    m_console->setObjectName(QStringLiteral("useConsoleButton"));
    m_console->setAccessibleName(QStringLiteral("Console"));
    // The station's own name: never translated.
    m_station = new QPushButton(QStringLiteral("Vov Arivodod"), this);
    m_station->setObjectName(QStringLiteral("useStationButton"));
    m_station->setAccessibleName(m_station->text());
    connect(m_console, &QPushButton::clicked, this, [this] { done(kConsole); });
    connect(m_station, &QPushButton::clicked, this, [this] { done(kStation); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_console);
    buttons->addWidget(m_station);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_warning);
    layout->addLayout(buttons);
    retranslate();
    resize(372, 142);
}

namespace {
const char* const kWarning = QT_TRANSLATE_NOOP(
    "CSorvSettingsDlg",
    "Warning: Settings between Aquavox and the Console are different, choose which to use:");
} // namespace

void CSorvSettingsDlg::retranslate()
{
    setWindowTitle(tr("Choose settings:"));
    const QString warning = tr(kWarning);
    m_warning->setText(warning);
    // A screen reader reads the warning itself, as the dialog's description; the text keeps its
    // English name for whatever finds it.
    m_warning->setAccessibleName(QString::fromLatin1(kWarning));
    setAccessibleDescription(warning);
    m_console->setText(tr("Console"));
    m_console->setAccessibleDescription(tr("Use the console's settings"));
    m_station->setAccessibleDescription(tr("Use the station's settings"));
}

void CSorvSettingsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
