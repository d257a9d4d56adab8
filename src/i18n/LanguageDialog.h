#pragma once
// "Language": the languages the station speaks, each in its own name, to show the windows in.

#include <QDialog>
#include <string>

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace i18n {

class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    // Opens with `current` (a code of Languages.h) chosen.
    explicit LanguageDialog(const std::string& current, QWidget* parent = nullptr);

    // The code of the language chosen in the list.
    std::string chosen() const;
    QListWidget* list() const { return m_list; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the dialog in the installed language (the languages' own names excepted).
    void retranslate();

    QLabel* m_label = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_credit = nullptr; // who wrote the texts in the language shown
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace i18n
