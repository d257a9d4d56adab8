#pragma once
// "Display Options": how names and teams appear on the console and scoreboard.

#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;

class CSorvDlgDisplay : public QDialog
{
    Q_OBJECT
public:
    // Stores NAME_DISPLAY (0 to 3) and TEAM_DISPLAY (0 or 1); false when the table cannot be
    // opened.
    using SaveFn = std::function<bool(int nameDisplay, int teamDisplay)>;

    // The row's values select the radio buttons; out of range selects the first of a group.
    CSorvDlgDisplay(int nameDisplay, int teamDisplay, SaveFn save, QWidget* parent = nullptr);

    int nameDisplay() const;
    int teamDisplay() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void accept() override;
    // Every text in the language now installed.
    void retranslate();

    SaveFn m_save;
    QGroupBox* m_outer = nullptr;
    QGroupBox* m_names = nullptr;
    QGroupBox* m_teams = nullptr;
    QButtonGroup* m_name = nullptr;
    QButtonGroup* m_team = nullptr;
};
