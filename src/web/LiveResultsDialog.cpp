#include "web/LiveResultsDialog.h"

#include "web/QrCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace web {

namespace {
std::vector<QString> ipv4Addresses()
{
    std::vector<QString> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            out.push_back(a.toString());
    return out;
}
} // namespace

QString shownHost(const QString& address)
{
    if (!address.isEmpty())
        return address;
    for (const QString& a : ipv4Addresses())
        if (!QHostAddress(a).isLoopback())
            return a;
    return QStringLiteral("127.0.0.1");
}

QString pageAddress(const QString& address, int port)
{
    return QStringLiteral("http://%1:%2/").arg(shownHost(address)).arg(port);
}

LiveResultsDialog::LiveResultsDialog(const LiveSettings& s, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("liveResultsDialog"));
    setWindowTitle(QStringLiteral("Live Results"));
    m_https = !s.tlsCert.isEmpty() || !s.tlsKey.isEmpty();

    m_enabled = new QCheckBox(QStringLiteral("Serve live results on the network"), this);
    m_enabled->setObjectName(QStringLiteral("liveEnabled"));
    m_enabled->setAccessibleName(QStringLiteral("Serve live results on the network"));
    m_enabled->setChecked(s.enabled);

    m_address = new QComboBox(this);
    m_address->setObjectName(QStringLiteral("liveAddress"));
    m_address->setAccessibleName(QStringLiteral("Network address to serve on"));
    m_address->addItem(QStringLiteral("All interfaces"), QString());
    for (const QString& a : ipv4Addresses())
        m_address->addItem(a, a);
    if (!s.address.isEmpty() && m_address->findData(s.address) < 0)
        m_address->addItem(s.address, s.address);
    m_address->setCurrentIndex(std::max(0, m_address->findData(s.address)));

    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("livePort"));
    m_port->setAccessibleName(QStringLiteral("Port"));
    m_port->setRange(1, 65535);
    m_port->setValue(s.port);

    m_url = new QLabel(this);
    m_url->setObjectName(QStringLiteral("liveUrl"));
    m_url->setAccessibleName(QStringLiteral("Address of the live pages"));
    m_url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_qr = new QLabel(this);
    m_qr->setObjectName(QStringLiteral("liveQr"));
    m_qr->setAccessibleName(QStringLiteral("QR code of the address"));

    m_folder = new QLineEdit(s.folder, this);
    m_folder->setObjectName(QStringLiteral("liveFolder"));
    m_folder->setAccessibleName(QStringLiteral("Folder the pages are also written into"));
    m_folder->setPlaceholderText(QStringLiteral("none"));
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName(QStringLiteral("liveFolderBrowse"));
    browse->setAccessibleName(QStringLiteral("Choose the folder"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Folder for the live pages"), m_folder->text());
        if (!dir.isEmpty())
            m_folder->setText(dir);
    });

    m_hold = new QSpinBox(this);
    m_hold->setObjectName(QStringLiteral("liveOverlayHold"));
    m_hold->setAccessibleName(QStringLiteral("Seconds the video overlay shows a result"));
    m_hold->setRange(1, 300);
    m_hold->setSuffix(QStringLiteral(" s"));
    m_hold->setValue(s.overlayHold);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Address:"), m_address);
    form->addRow(QStringLiteral("Port:"), m_port);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    form->addRow(QStringLiteral("Also write the pages into:"), folderRow);
    form->addRow(QStringLiteral("Video overlay shows a result for:"), m_hold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("The pages and their live updates use this one "
                                                "port. Anyone on the network can read them; "
                                                "nothing can be changed through them."),
                                 this));
    layout->addWidget(m_url);
    layout->addWidget(m_qr, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);

    connect(m_enabled, &QCheckBox::toggled, this, &LiveResultsDialog::showAddress);
    connect(m_address, &QComboBox::currentIndexChanged, this, &LiveResultsDialog::showAddress);
    connect(m_port, &QSpinBox::valueChanged, this, &LiveResultsDialog::showAddress);
    showAddress();
}

LiveSettings LiveResultsDialog::settings() const
{
    LiveSettings s;
    s.enabled = m_enabled->isChecked();
    s.address = m_address->currentData().toString();
    s.port = m_port->value();
    s.folder = m_folder->text().trimmed();
    s.overlayHold = m_hold->value();
    return s;
}

void LiveResultsDialog::showAddress()
{
    const bool on = m_enabled->isChecked();
    m_address->setEnabled(on);
    m_port->setEnabled(on);
    if (!on) {
        m_url->setText(QStringLiteral("Live results are off."));
        m_qr->clear();
        return;
    }
    QString url = pageAddress(m_address->currentData().toString(), m_port->value());
    if (m_https)
        url = QStringLiteral("https") + url.mid(4);
    m_url->setText(QStringLiteral("Spectators open ") + url);
    m_qr->setPixmap(QPixmap::fromImage(qrImage(url, 5)));
}

} // namespace web
