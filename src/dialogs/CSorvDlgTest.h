#pragma once
// "Test": the scoreboard test functions. The station does not drive them; the buttons are shown
// disabled so no one takes them for working.

#include <QWidget>

class QLabel;
class QPushButton;

class CSorvDlgTest : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgTest(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    QLabel* m_source = nullptr;
    QLabel* m_level = nullptr;
    QPushButton* m_buttons[3] = {};
};
