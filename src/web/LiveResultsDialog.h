#pragma once
// "Live Results": on or off, the address (one interface or all) and port, the page address with
// its QR code, and the folder the pages are also written into.

#include "web/LiveSettings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace web {

// The address a phone on the pool's network would use for `address` (empty: all interfaces, then
// the first non-loopback IPv4 address of the machine, else the loopback).
QString shownHost(const QString& address);
QString pageAddress(const QString& address, int port);

class LiveResultsDialog : public QDialog
{
public:
    LiveResultsDialog(const LiveSettings& settings, QWidget* parent = nullptr);
    LiveSettings settings() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    // Every text in the language the windows are shown in; again on a change of language.
    void retranslate();
    void showAddress();

    QCheckBox* m_enabled;
    QComboBox* m_address;
    QSpinBox* m_port;
    QLabel* m_url;
    QLabel* m_qr;
    QLineEdit* m_folder;
    QSpinBox* m_hold;
    QPushButton* m_browse;
    std::array<QLabel*, 4> m_labels{}; // the form's captions, top to bottom
    QLabel* m_note;
    bool m_https = false; // a certificate is set: the pages are served over HTTPS only
};

} // namespace web
