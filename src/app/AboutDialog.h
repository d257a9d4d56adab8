#pragma once
// The about box: product, version and maker, and a page of system information.

#include <QDialog>

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // `dataFile` is the meet database; its folder's free space is shown.
    explicit AboutDialog(const QString& dataFile, QWidget* parent = nullptr);
};
