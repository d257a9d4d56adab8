#pragma once
// "Test": the scoreboard test functions. The station does not drive them; the buttons are shown
// disabled so no one takes them for working.

#include <QWidget>

class CSorvDlgTest : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgTest(QWidget* parent = nullptr);
};
