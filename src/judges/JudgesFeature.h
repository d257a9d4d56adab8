#pragma once
// "Options" > "Judges' Devices...": the seats, their one-time PINs and QR codes, which seats
// have a device and whether it is heard from, and "Revoke". The devices reach the station
// through the live results' server, so they work only while the operator serves those pages.

#include "judges/JudgeDevices.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QTableWidget;

namespace web {
class LiveResultsFeature;
}

namespace judges {

class JudgesDialog : public QDialog
{
public:
    // `address` is the judge's page ("http://192.168.1.20:8080/judge"), empty while not served.
    JudgesDialog(JudgeDevices& devices, const MarkDesk& desk, QString address,
                 QWidget* parent = nullptr);

    void refresh();

private:
    std::optional<Seat> selectedSeat() const;
    void newPin();
    void revoke();

    JudgeDevices& m_devices;
    const MarkDesk& m_desk;
    QString m_address;
    QTableWidget* m_table;
    QLabel* m_qr;
    QLabel* m_pinText;
    QPushButton* m_pin;
    QPushButton* m_revoke;
};

class JudgesFeature : public QObject
{
public:
    JudgesFeature(MarkDesk& desk, web::LiveResultsFeature& live, QWidget* window);

    void showDialog();
    JudgeDevices& devices() { return m_devices; }
    QString pageAddress() const;

private:
    void addMenuCommand();

    MarkDesk& m_desk;
    web::LiveResultsFeature& m_live;
    JudgeDevices m_devices;
    QPointer<QWidget> m_window;
};

} // namespace judges
