/*
 * Builds the about box from two tabs: one with the product, version and maker, and one with system
 * information gathered for the folder that holds the data file. Each information row keeps its
 * untranslated caption source in m_rows, so retranslate can set every caption, title and
 * accessible name again. The constructor creates its labels without text and calls retranslate
 * once at the end; changeEvent calls it again after each language change.
 */
#include "app/AboutDialog.h"

#include "platform/SystemInfo.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const QString& dataFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    m_tabs = tabs;

    auto* about = new QWidget(tabs);
    auto* aboutLayout = new QVBoxLayout(about);
    auto* product = new QLabel(QStringLiteral("<h2>Aquavox</h2>"), about);
    auto* version = new QLabel(about);
    m_version = version;
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* maker = new QLabel(about);
    m_maker = maker;
    for (QLabel* l : {product, version, maker})
        aboutLayout->addWidget(l);
    aboutLayout->addStretch();
    tabs->addTab(about, QString());

    // The free disk space is measured for the folder of dataFile, since absolutePath drops the
    // file name.
    const SystemInfo info = SystemInfo::gather(QFileInfo(dataFile).absolutePath());
    auto* system = new QWidget(tabs);
    system->setObjectName(QStringLiteral("systemInfoPage"));
    auto* form = new QFormLayout(system);
    const std::pair<const char*, QString> rows[] = {
        {QT_TR_NOOP("User name:"), info.userName},
        {QT_TR_NOOP("Operating system:"), info.osVersion},
        {QT_TR_NOOP("Memory:"), info.memory},
        {QT_TR_NOOP("Free disk space:"), info.freeDiskSpace},
        {QT_TR_NOOP("Network protocols:"), info.networkProtocols},
        {QT_TR_NOOP("Processor:"), info.processor}};
    for (const auto& [caption, value] : rows) {
        // The value label's object name comes from its caption: "Free disk space:" loses its
        // colon, is lowercased and has its spaces joined, giving "free_disk_space".
        auto* field = new QLabel(value, system);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        field->setWordWrap(true);
        // Named after the English caption, whatever language is shown.
        field->setObjectName(QString::fromLatin1(caption).chopped(1).toLower().replace(
            QLatin1Char(' '), QLatin1Char('_')));
        auto* label = new QLabel(system);
        form->addRow(label, field);
        // Keeping the caption as a pointer is enough, because QT_TR_NOOP literals have static
        // storage.
        m_rows.push_back({caption, label, field});
    }
    tabs->addTab(system, QString());
    layout->addWidget(tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // This call must come last, since it needs m_tabs, m_version, m_maker and m_rows to be filled.
    retranslate();
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutDialog::retranslate()
{
    setWindowTitle(tr("About Aquavox"));
    m_tabs->setAccessibleName(tr("About pages"));
    m_version->setText(tr("Version %1").arg(QStringLiteral(AQUAVOX_VERSION)));
    m_maker->setText(tr("Synchronized swimming scoring station") +
                     QStringLiteral("\nVelmora\nsupport@velmora.example"));
    // Tab indices 0 and 1 follow the order of the addTab calls in the constructor.
    m_tabs->setTabText(0, tr("About"));
    m_tabs->setTabText(1, tr("System Information"));
    for (const InfoRow& row : m_rows) {
        // For example, "Memory:" is chopped to "Memory", then ": " and the value's text are added
        // to it.
        const QString caption = tr(row.caption);
        row.label->setText(caption);
        // A screen reader speaks the name of a label it is given: caption and value together.
        row.field->setAccessibleName(caption.chopped(1).trimmed() + QStringLiteral(": ") +
                                     row.field->text());
    }
}
