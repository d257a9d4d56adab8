#pragma once
// "Setup": the serial port of the console link. Lists the ports Qt finds and takes a typed path
// (a pseudo-terminal such as /dev/pts/4 works), with baud rate and framing.

#include "dialogs/ShownTexts.h"
#include "platform/streams/PortSettings.h"

#include <QDialog>

class QComboBox;

class PortSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PortSetupDialog(const streams::PortSettings& initial, QWidget* parent = nullptr);
    // The settings as chosen; the baud rate falls back to the initial one when the typed text
    // is not a positive number.
    streams::PortSettings settings() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    streams::PortSettings m_initial;
    dialogs::ShownTexts m_texts;
    QComboBox* m_port = nullptr;
    QComboBox* m_baud = nullptr;
    QComboBox* m_dataBits = nullptr;
    QComboBox* m_parity = nullptr;
    QComboBox* m_stopBits = nullptr;
    QComboBox* m_flow = nullptr;
};
