#pragma once
// The Operator's Guide: the order of work from an empty meet to the reports, with pictures of
// the station, read from the program's own resources (so it shows the same installed or not).
// A window of its own, not modal: the operator keeps it open beside the desk.

#include <QWidget>

class QTextBrowser;

class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);
    QTextBrowser* text() const { return m_text; }

protected:
    // Escape closes it like a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QTextBrowser* m_text = nullptr;
};
