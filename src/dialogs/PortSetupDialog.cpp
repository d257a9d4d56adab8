/*
 * Dialog for serial-port settings: the boxes start from `initial`, and settings() reads them back
 * onto a copy of it. Parity and flow items are added as English texts and only their texts are
 * replaced on a language change, so an item's index keeps its meaning. settings() turns indexes
 * into values by position: data bits as index plus 5, and parity, stop bits and flow as the index
 * cast to their enums. The order of the items is therefore what gives each choice its value.
 */
#include "dialogs/PortSetupDialog.h"

#include "platform/SerialPorts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

// The choices that are words (the numbers stay as they are), in English.
const char* const kParities[] = {
    QT_TRANSLATE_NOOP("PortSetupDialog", "None"), QT_TRANSLATE_NOOP("PortSetupDialog", "Even"),
    QT_TRANSLATE_NOOP("PortSetupDialog", "Odd"), QT_TRANSLATE_NOOP("PortSetupDialog", "Space"),
    QT_TRANSLATE_NOOP("PortSetupDialog", "Mark")};
// settings() casts the chosen index to FlowControl, so this order fixes each choice's value.
const char* const kFlows[] = {QT_TRANSLATE_NOOP("PortSetupDialog", "None"),
                              QT_TRANSLATE_NOOP("PortSetupDialog", "Hardware (RTS/CTS)"),
                              QT_TRANSLATE_NOOP("PortSetupDialog", "Software (XON/XOFF)")};

// Gives the untranslated texts as the boxes' first items; retranslate replaces them by index
// afterwards.
template <std::size_t N> QStringList english(const char* const (&texts)[N])
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromLatin1(t);
    return out;
}

template <std::size_t N> void showItems(QComboBox* box, const char* const (&texts)[N])
{
    // Rewrites items 0 to N-1 in place, so the box must hold the N items added from the same
    // array.
    for (std::size_t i = 0; i < N; ++i)
        box->setItemText(static_cast<int>(i),
                         QCoreApplication::translate("PortSetupDialog", texts[i]));
}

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
    auto* form = new QFormLayout;

    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("portBox"));
    m_port->setAccessibleName(QStringLiteral("Port"));
    // Editable, so a path missing from the list can be typed; NoInsert keeps typed text from
    // becoming an item.
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    // The device paths the system has, then any other port Qt knows; the typed path is kept
    // whether listed or not (a pseudo-terminal is never listed).
    QStringList ports;
    for (const std::string& path : platform::serialPortPaths())
        ports << QString::fromStdString(path);
    // Paths already listed are not added twice.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (!ports.contains(info.systemLocation()))
            ports << info.systemLocation();
    m_port->addItems(ports);
    m_port->lineEdit()->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    // The edit text shows the starting path even when it is not one of the items.
    m_port->setEditText(QString::fromStdString(initial.path));
    form->addRow(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "&Port:")),
                 m_port);

    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("baudBox"));
    m_baud->setAccessibleName(QStringLiteral("Baud rate"));
    m_baud->setEditable(true);
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        m_baud->addItem(QString::number(b));
    // Editable, so rates missing from the list can be typed; settings() checks what was typed.
    m_baud->setEditText(QString::number(initial.baudRate));
    form->addRow(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "Baud rate:")),
                 m_baud);

    m_dataBits =
        choice(this, QStringLiteral("dataBitsBox"), QStringLiteral("Data bits"),
               {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
               initial.dataBits - 5);
    form->addRow(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "Data bits:")),
                 m_dataBits);
    m_parity = choice(this, QStringLiteral("parityBox"), QStringLiteral("Parity"),
                      english(kParities), static_cast<int>(initial.parity));
    form->addRow(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "Parity:")),
                 m_parity);
    m_stopBits = choice(this, QStringLiteral("stopBitsBox"), QStringLiteral("Stop bits"),
                        {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")},
                        static_cast<int>(initial.stopBits));
    form->addRow(m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "Stop bits:")),
                 m_stopBits);
    m_flow = choice(this, QStringLiteral("flowBox"), QStringLiteral("Flow control"),
                    english(kFlows), static_cast<int>(initial.flow));
    form->addRow(
        m_texts.add(new QLabel(this), QT_TRANSLATE_NOOP("PortSetupDialog", "Flow control:")),
        m_flow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Each caption names the box after it (its & key goes there).
    for (QComboBox* box : {m_port, m_baud, m_dataBits, m_parity, m_stopBits, m_flow})
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(box)))
            label->setBuddy(box);
    retranslate();
}

void PortSetupDialog::retranslate()
{
    setWindowTitle(tr("Setup"));
    m_texts.show("PortSetupDialog");
    // Only the two word boxes need this; numeric items stay as they are.
    showItems(m_parity, kParities);
    showItems(m_flow, kFlows);
}

void PortSetupDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

streams::PortSettings PortSetupDialog::settings() const
{
    // Any field the dialog does not set keeps its starting value.
    streams::PortSettings s = m_initial;
    // The path is trimmed but may be empty.
    s.path = m_port->currentText().trimmed().toStdString();
    bool ok = false;
    const int baud = m_baud->currentText().trimmed().toInt(&ok);
    // Text that is not a number, or a value of 0 or less, keeps the starting rate: "abc" or "0"
    // gives initial.baudRate.
    if (ok && baud > 0)
        s.baudRate = baud;
    // max turns a -1 index (no selection) into 0, which gives 5 bits; index 3 gives 8.
    s.dataBits = static_cast<std::uint8_t>(5 + std::max(0, m_dataBits->currentIndex()));
    s.parity = static_cast<streams::Parity>(std::max(0, m_parity->currentIndex()));
    s.stopBits = static_cast<streams::StopBits>(std::max(0, m_stopBits->currentIndex()));
    s.flow = static_cast<streams::FlowControl>(std::max(0, m_flow->currentIndex()));
    return s;
}
