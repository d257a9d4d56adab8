#pragma once
// The about box: product, version and maker, and a page of system information.

#include <QDialog>
#include <vector>

class QLabel;
class QTabWidget;

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // `dataFile` is the meet database; its folder's free space is shown.
    explicit AboutDialog(const QString& dataFile, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the box in the installed language.
    void retranslate();

    struct InfoRow
    {
        const char* caption; // QT_TR_NOOP source, "User name:"
        QLabel* label;
        QLabel* field;
    };

    QTabWidget* m_tabs = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_maker = nullptr;
    std::vector<InfoRow> m_rows;
};
