#pragma once
// "Options" > "Judges' Devices...": the seats, their one-time PINs and QR codes, which seats
// have a device and whether it is heard from, and "Revoke". The devices reach the station
// through the live results' server, so they work only while the operator serves those pages.

#include "data/MeetListener.h"
#include "judges/JudgeDevices.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace web {
class LiveResultsFeature;
}

namespace judges {

class JudgesDialog : public QDialog
{
    Q_OBJECT
public:
    // `address` is the judge's page ("http://192.168.1.20:8080/judge"), empty while not served.
    JudgesDialog(JudgeDevices& devices, const MarkDesk& desk, QString address,
                 QWidget* parent = nullptr);

    void refresh();
    // Lets the operator give the server a certificate and key for HTTPS; without it the
    // fields stay disabled.
    void attachLive(web::LiveResultsFeature& live, std::function<QString()> pageAddress);

protected:
    // Sized once the style has polished the rows' drop-downs.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every fixed text of the dialog in the language now installed.
    void retranslate();
    void showWhere();
    // A seat ("Judge 3 — Artistic Impression"), a PIN's state and a source of marks as shown.
    QString seatText(const Seat& seat) const;
    static QString pinNote(PinState state);
    static QString sourceText(MarkSource source);
    // The table's least size: every column whole and up to ten seats in view.
    void fitSeats();
    void useTls();
    std::optional<Seat> selectedSeat() const;
    // The row's "Console" / "Device" / "Both" choice, made on first use.
    void sourceBox(int row, const Seat& seat);
    void newPin();
    void revoke();

    JudgeDevices& m_devices;
    const MarkDesk& m_desk;
    QString m_address;
    QTableWidget* m_table;
    QLabel* m_where;
    QLabel* m_qr;
    QLabel* m_pinText;
    QLineEdit* m_tlsCert;
    QLineEdit* m_tlsKey;
    QLabel* m_tlsCertLabel;
    QLabel* m_tlsKeyLabel;
    QPushButton* m_tlsUse;
    QPushButton* m_close;
    QPointer<web::LiveResultsFeature> m_live;
    std::function<QString()> m_pageAddress;
    QPushButton* m_pin;
    QPushButton* m_revoke;
    std::optional<Seat> m_shownPin; // the seat whose PIN the label shows
};

class JudgesFeature : public QObject, public MeetListener
{
public:
    JudgesFeature(MarkDesk& desk, web::LiveResultsFeature& live, QWidget* window);

    void showDialog();
    // The dialog showDialog runs, wired to this station's server.
    std::unique_ptr<JudgesDialog> makeDialog();
    JudgeDevices& devices() { return m_devices; }
    // The desk the devices mark at, as the dialog reads it.
    MarkDesk& desk() { return m_desk; }
    QString pageAddress() const;

    // A score was accepted: each page shows what its seat's box held, read before the desk
    // moves on.
    void entryAccepted(int) override { m_devices.entryAccepted(); }
    // The desk moved to another entry: the pages stop showing the last accepted marks.
    void currentEntryChanged(int) override { m_devices.entryMoved(); }
    void eventCommandDone(int) override { m_devices.deskChanged(); }

private:
    void addMenuCommand();

    MarkDesk& m_desk;
    web::LiveResultsFeature& m_live;
    JudgeDevices m_devices;
    QPointer<QWidget> m_window;
};

} // namespace judges
