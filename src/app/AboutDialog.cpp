#include "app/AboutDialog.h"

#include "platform/SystemInfo.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const QString& dataFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Aquavox"));
    setObjectName(QStringLiteral("aboutDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setAccessibleName(QStringLiteral("About pages"));

    auto* about = new QWidget(tabs);
    auto* aboutLayout = new QVBoxLayout(about);
    auto* product = new QLabel(QStringLiteral("<h2>Aquavox</h2>"), about);
    auto* version = new QLabel(QStringLiteral("Version ") + QStringLiteral(AQUAVOX_VERSION), about);
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* maker = new QLabel(QStringLiteral("Synchronized swimming scoring station\n"
                                            "Velmora\nsupport@velmora.example"),
                             about);
    for (QLabel* l : {product, version, maker})
        aboutLayout->addWidget(l);
    aboutLayout->addStretch();
    tabs->addTab(about, QStringLiteral("About"));

    const SystemInfo info = SystemInfo::gather(QFileInfo(dataFile).absolutePath());
    auto* system = new QWidget(tabs);
    system->setObjectName(QStringLiteral("systemInfoPage"));
    auto* form = new QFormLayout(system);
    const std::pair<const char*, QString> rows[] = {{"User name:", info.userName},
                                                    {"Operating system:", info.osVersion},
                                                    {"Memory:", info.memory},
                                                    {"Free disk space:", info.freeDiskSpace},
                                                    {"Network protocols:", info.networkProtocols},
                                                    {"Processor:", info.processor}};
    for (const auto& [label, value] : rows) {
        auto* field = new QLabel(value, system);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        field->setWordWrap(true);
        // A screen reader speaks the name of a label it is given: caption and value together.
        const QString caption = QString::fromLatin1(label).chopped(1);
        field->setObjectName(caption.toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
        field->setAccessibleName(caption + QStringLiteral(": ") + value);
        form->addRow(QString::fromLatin1(label), field);
    }
    tabs->addTab(system, QStringLiteral("System Information"));
    layout->addWidget(tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
