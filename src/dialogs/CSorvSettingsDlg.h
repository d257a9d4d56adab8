#pragma once
// "Choose settings:": the console's settings differ from the station's; the operator picks
// which to keep. exec() returns kConsole, kStation, or 0 when closed any other way.

#include <QDialog>

class QLabel;
class QPushButton;

class CSorvSettingsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kStation = 1; // "Vov Arivodod"
    static constexpr int kConsole = 2; // "Console"

    explicit CSorvSettingsDlg(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    QLabel* m_warning = nullptr;
    QPushButton* m_console = nullptr;
    QPushButton* m_station = nullptr;
};
