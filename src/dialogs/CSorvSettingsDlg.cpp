#include "dialogs/CSorvSettingsDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSorvSettingsDlg::CSorvSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chooseSettingsDialog"));
    setWindowTitle(QStringLiteral("Choose settings:"));
    const QString warning = QStringLiteral("Warning: Settings between Aquavox and the Console are "
                                           "different, choose which to use:");
    auto* text = new QLabel(warning, this);
    text->setObjectName(QStringLiteral("settingsWarning"));
    text->setWordWrap(true);
    // A screen reader reads the warning itself, on the text and as the dialog's description.
    text->setAccessibleName(warning);
    setAccessibleDescription(warning);
    // Each button is announced by its caption; what it does is its description.
    auto* console = new QPushButton(QStringLiteral("Console"), this);
    console->setObjectName(QStringLiteral("useConsoleButton"));
    console->setAccessibleName(console->text());
    console->setAccessibleDescription(QStringLiteral("Use the console's settings"));
    auto* station = new QPushButton(QStringLiteral("Vov Arivodod"), this);
    station->setObjectName(QStringLiteral("useStationButton"));
    station->setAccessibleName(station->text());
    station->setAccessibleDescription(QStringLiteral("Use the station's settings"));
    connect(console, &QPushButton::clicked, this, [this] { done(kConsole); });
    connect(station, &QPushButton::clicked, this, [this] { done(kStation); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(console);
    buttons->addWidget(station);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    resize(372, 142);
}
