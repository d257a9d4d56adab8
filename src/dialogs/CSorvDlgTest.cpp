#include "dialogs/CSorvDlgTest.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CSorvDlgTest::CSorvDlgTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("testPage"));
    setAccessibleName(QStringLiteral("Test"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Source"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Level"), this), 1, 0);
    const char* const buttons[][2] = {{"Cycle On\\Off", "cycleButton"},
                                      {"Show Digit", "showDigitButton"},
                                      {"Show Address", "showAddressButton"}};
    int row = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b[0]), this);
        button->setObjectName(QString::fromLatin1(b[1]));
        button->setAccessibleName(QString::fromLatin1(b[0]));
        button->setToolTip(QStringLiteral("The scoreboard test functions are not driven by this "
                                          "station"));
        button->setEnabled(false);
        grid->addWidget(button, row++, 1);
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
}
