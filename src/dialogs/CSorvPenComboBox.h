#pragma once
// A penalty list: "0.0" to "10" in steps of 0.5.

#include <QComboBox>

class CSorvPenComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CSorvPenComboBox(QWidget* parent = nullptr);
    // The penalty the list shows (its text read as a number; 0 when it reads as none).
    double penalty() const;
    // Shows `text` (an empty text: no selection) without announcing a change.
    void showPenalty(const QString& text);
    // True after a typed text was refused by the mark rule, until the next penalty is shown.
    bool isRefused() const { return !m_refusedText.isEmpty(); }
    // Takes the text typed into the list as leaving it would: through the mark rule, announced.
    void commitEdit();

signals:
    // After a choice from the list (typed = false), or typing and leaving the box (typed =
    // true, the text through the mark rule first).
    void penaltyChanged(bool typed);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Marks the list as refusing `typed` (red frame, tooltip, accessible description); an empty
    // text clears the mark.
    void showRefused(const QString& typed);
    // The refusal's tooltip and accessible description in the language now installed.
    void sayRefused();

    QString m_refusedText; // the text refused, as typed
};
