#include "dialogs/PortSetupDialog.h"

#include "platform/SerialPorts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

QComboBox* choice(QWidget* parent, const QString& name, const QString& accessible,
                  const QStringList& items, int current)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

} // namespace

PortSetupDialog::PortSetupDialog(const streams::PortSettings& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial)
{
    setObjectName(QStringLiteral("portSetupDialog"));
    setWindowTitle(QStringLiteral("Setup"));
    auto* form = new QFormLayout;

    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("portBox"));
    m_port->setAccessibleName(QStringLiteral("Port"));
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    // The device paths the system has, then any other port Qt knows; the typed path is kept
    // whether listed or not (a pseudo-terminal is never listed).
    QStringList ports;
    for (const std::string& path : platform::serialPortPaths())
        ports << QString::fromStdString(path);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (!ports.contains(info.systemLocation()))
            ports << info.systemLocation();
    m_port->addItems(ports);
    m_port->lineEdit()->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    m_port->setEditText(QString::fromStdString(initial.path));
    form->addRow(QStringLiteral("&Port:"), m_port);

    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("baudBox"));
    m_baud->setAccessibleName(QStringLiteral("Baud rate"));
    m_baud->setEditable(true);
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        m_baud->addItem(QString::number(b));
    m_baud->setEditText(QString::number(initial.baudRate));
    form->addRow(QStringLiteral("Baud rate:"), m_baud);

    m_dataBits =
        choice(this, QStringLiteral("dataBitsBox"), QStringLiteral("Data bits"),
               {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
               initial.dataBits - 5);
    form->addRow(QStringLiteral("Data bits:"), m_dataBits);
    m_parity = choice(this, QStringLiteral("parityBox"), QStringLiteral("Parity"),
                      {QStringLiteral("None"), QStringLiteral("Even"), QStringLiteral("Odd"),
                       QStringLiteral("Space"), QStringLiteral("Mark")},
                      static_cast<int>(initial.parity));
    form->addRow(QStringLiteral("Parity:"), m_parity);
    m_stopBits = choice(this, QStringLiteral("stopBitsBox"), QStringLiteral("Stop bits"),
                        {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")},
                        static_cast<int>(initial.stopBits));
    form->addRow(QStringLiteral("Stop bits:"), m_stopBits);
    m_flow = choice(this, QStringLiteral("flowBox"), QStringLiteral("Flow control"),
                    {QStringLiteral("None"), QStringLiteral("Hardware (RTS/CTS)"),
                     QStringLiteral("Software (XON/XOFF)")},
                    static_cast<int>(initial.flow));
    form->addRow(QStringLiteral("Flow control:"), m_flow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

streams::PortSettings PortSetupDialog::settings() const
{
    streams::PortSettings s = m_initial;
    s.path = m_port->currentText().trimmed().toStdString();
    bool ok = false;
    const int baud = m_baud->currentText().trimmed().toInt(&ok);
    if (ok && baud > 0)
        s.baudRate = baud;
    s.dataBits = static_cast<std::uint8_t>(5 + std::max(0, m_dataBits->currentIndex()));
    s.parity = static_cast<streams::Parity>(std::max(0, m_parity->currentIndex()));
    s.stopBits = static_cast<streams::StopBits>(std::max(0, m_stopBits->currentIndex()));
    s.flow = static_cast<streams::FlowControl>(std::max(0, m_flow->currentIndex()));
    return s;
}
