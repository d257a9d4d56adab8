#include "dialogs/CSorvSettingsDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSorvSettingsDlg::CSorvSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chooseSettingsDialog"));
    setWindowTitle(QStringLiteral("Choose settings:"));
    auto* text = new QLabel(QStringLiteral("Warning: Settings between Aquavox and the Console are "
                                           "different, choose which to use:"),
                            this);
    text->setWordWrap(true);
    text->setAccessibleName(QStringLiteral("Settings warning"));
    auto* console = new QPushButton(QStringLiteral("Console"), this);
    console->setObjectName(QStringLiteral("useConsoleButton"));
    console->setAccessibleName(QStringLiteral("Use the console's settings"));
    auto* station = new QPushButton(QStringLiteral("Vov Arivodod"), this);
    station->setObjectName(QStringLiteral("useStationButton"));
    station->setAccessibleName(QStringLiteral("Use the station's settings"));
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
