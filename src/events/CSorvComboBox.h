#pragma once
// An editable drop-down with type-ahead: after each typed character (not a deletion) the first
// entry that begins with the typed text (letter case ignored) is chosen and its remainder shown
// selected, so the next character replaces it; with no match the text stays as typed. A letter
// typed inside the text (not at its end) never completes.

#include <QComboBox>

class CSorvComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CSorvComboBox(QWidget* parent = nullptr);

signals:
    // An entry was chosen by completing typed text or from the list.
    void entryChosen(int index);

private:
    void complete(const QString& typed);

    QString m_lastTyped;
};
