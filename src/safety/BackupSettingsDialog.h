#pragma once
// "Backup Settings": the folder the meet's copies go to, typed or chosen.

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace safety {

class BackupSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    BackupSettingsDialog(const std::string& folder, QWidget* parent = nullptr);

    // The folder as typed, blanks at either end removed (UTF-8).
    std::string folder() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    QLineEdit* m_edit = nullptr;
    QPushButton* m_browse = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace safety
