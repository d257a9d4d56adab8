/*
 * Builds the Live Results dialog from a LiveSettings and returns a fresh LiveSettings read from
 * its widgets in settings(). The address list is filled from the machine's IPv4 addresses. An
 * empty first entry stands for all interfaces, and a remembered address no interface has now is
 * added to the list. retranslate() sets every text and ends in showAddress(). The check box,
 * address and port signals also call showAddress(), so the shown URL and QR code follow each
 * change. shownHost() and pageAddress() turn a setting into the address a spectator would type;
 * the feature reuses pageAddress().
 */
#include "web/LiveResultsDialog.h"

#include "web/QrCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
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

// The dialog's texts: marked where they are written, looked up in the language shown.
QString say(const char* text)
{
    return QCoreApplication::translate("web::LiveResultsDialog", text);
}

// Every IPv4 address of every interface in the order Qt lists them, loopback included; both the
// address list and shownHost() filter from here.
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

// Always built with "http" first; callers serving HTTPS swap the scheme by dropping the first four
// characters, so the scheme must stay at the front.
QString pageAddress(const QString& address, int port)
{
    return QStringLiteral("http://%1:%2/").arg(shownHost(address)).arg(port);
}

LiveResultsDialog::LiveResultsDialog(const LiveSettings& s, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("liveResultsDialog"));
    // Either half of the TLS pair being set counts as HTTPS, the same test the feature uses before
    // loading the pair.
    m_https = !s.tlsCert.isEmpty() || !s.tlsKey.isEmpty();

    m_enabled = new QCheckBox(this);
    m_enabled->setObjectName(QStringLiteral("liveEnabled"));
    m_enabled->setChecked(s.enabled);

    m_address = new QComboBox(this);
    m_address->setObjectName(QStringLiteral("liveAddress"));
    // The empty data is what settings() returns for all interfaces; the item's text is set in
    // retranslate() so it follows a language change.
    m_address->addItem(QString(), QString()); // all interfaces

    for (const QString& a : ipv4Addresses())
        m_address->addItem(a, a);
    // Keeps a remembered address that no interface has at the moment, so opening the dialog and
    // pressing OK does not silently switch to all interfaces.
    if (!s.address.isEmpty() && m_address->findData(s.address) < 0)
        m_address->addItem(s.address, s.address);
    // findData() gives -1 for an unknown value; the max() turns that into 0, the all-interfaces
    // entry.
    m_address->setCurrentIndex(std::max(0, m_address->findData(s.address)));

    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("livePort"));
    // The range keeps the value inside what the feature casts to a 16-bit port.
    m_port->setRange(1, 65535);
    m_port->setValue(s.port);

    m_url = new QLabel(this);
    m_url->setObjectName(QStringLiteral("liveUrl"));
    m_url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_qr = new QLabel(this);
    m_qr->setObjectName(QStringLiteral("liveQr"));

    m_folder = new QLineEdit(s.folder, this);
    m_folder->setObjectName(QStringLiteral("liveFolder"));
    m_browse = new QPushButton(this);
    m_browse->setObjectName(QStringLiteral("liveFolderBrowse"));
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(
            this, say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Folder for the live pages")),
            m_folder->text());
        // A cancelled folder choice returns an empty string and leaves the field as it was.
        if (!dir.isEmpty())
            m_folder->setText(dir);
    });

    m_hold = new QSpinBox(this);
    m_hold->setObjectName(QStringLiteral("liveOverlayHold"));
    // At least 1, matching the at-least-one-second rule LiveResults keeps for the hold time.
    m_hold->setRange(1, 300);
    m_hold->setValue(s.overlayHold);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    // The captions start empty and get their texts in retranslate(); index 0 to 3 are the rows
    // below, top to bottom.
    for (QLabel*& label : m_labels)
        label = new QLabel(this);
    form->addRow(m_labels[0], m_address);
    form->addRow(m_labels[1], m_port);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    form->addRow(m_labels[2], folderRow);
    form->addRow(m_labels[3], m_hold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addLayout(form);
    m_note = new QLabel(this);
    layout->addWidget(m_note);
    layout->addWidget(m_url);
    layout->addWidget(m_qr, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);

    // Connected only after every widget holds its stored value, so filling them does not run
    // showAddress() early.
    connect(m_enabled, &QCheckBox::toggled, this, &LiveResultsDialog::showAddress);
    connect(m_address, &QComboBox::currentIndexChanged, this, &LiveResultsDialog::showAddress);
    connect(m_port, &QSpinBox::valueChanged, this, &LiveResultsDialog::showAddress);
    // Sets every text and, through showAddress(), shows the URL and QR code before the dialog
    // first appears.
    retranslate();
}

void LiveResultsDialog::retranslate()
{
    setWindowTitle(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Live Results")));
    const QString serve =
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Serve live results on the network"));
    m_enabled->setText(serve);
    m_enabled->setAccessibleName(serve);
    m_address->setAccessibleName(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Network address to serve on")));
    m_address->setItemText(0, say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "All interfaces")));
    m_port->setAccessibleName(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Port")));
    m_url->setAccessibleName(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Address of the live pages")));
    m_qr->setAccessibleName(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "QR code of the address")));
    m_folder->setAccessibleName(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Folder the pages are also written into")));
    m_folder->setPlaceholderText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "none")));
    m_browse->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Browse...")));
    m_browse->setAccessibleName(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Choose the folder")));
    m_hold->setAccessibleName(say(
        QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Seconds the video overlay shows a result")));
    m_hold->setSuffix(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", " s")));
    m_labels[0]->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Address:")));
    m_labels[1]->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Port:")));
    m_labels[2]->setText(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Also write the pages into:")));
    m_labels[3]->setText(
        say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Video overlay shows a result for:")));
    m_note->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog",
                                          "The pages and their live updates use this one port. "
                                          "Anyone on the network can read them; nothing can be "
                                          "changed through them.")));
    showAddress();
}

void LiveResultsDialog::changeEvent(QEvent* e)
{
    // Qt sends LanguageChange when the translator changes; the texts are looked up again before
    // the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

LiveSettings LiveResultsDialog::settings() const
{
    LiveSettings s;
    s.enabled = m_enabled->isChecked();
    s.address = m_address->currentData().toString();
    s.port = m_port->value();
    // Trimmed so a field of blanks becomes empty, which LiveResults takes as no folder.
    s.folder = m_folder->text().trimmed();
    s.overlayHold = m_hold->value();
    return s;
}

void LiveResultsDialog::showAddress()
{
    const bool on = m_enabled->isChecked();
    // Disabled, not cleared: settings() still returns the address and port while serving is off.
    m_address->setEnabled(on);
    m_port->setEnabled(on);
    if (!on) {
        m_url->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Live results are off.")));
        m_qr->clear();
        return;
    }
    QString url = pageAddress(m_address->currentData().toString(), m_port->value());
    if (m_https)
        url = QStringLiteral("https") + url.mid(4);
    m_url->setText(say(QT_TRANSLATE_NOOP("web::LiveResultsDialog", "Spectators open %1")).arg(url));
    // The QR code encodes exactly the text shown in the label, so a scanned code carries the https
    // scheme too.
    m_qr->setPixmap(QPixmap::fromImage(qrImage(url, 5)));
}

} // namespace web
