#pragma once
// "Meet Details": the meet's name, venue and days, which head every report page, PDF and live
// page. A day left at "None" is not given; a meet of one day leaves the last day at "None".

#include "data/Records.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;

namespace events {

class MeetDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    MeetDetailsDialog(const MeetDetails& details, QWidget* parent = nullptr);

    // The details as typed; valid once the dialog was accepted.
    MeetDetails details() const;
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLineEdit* m_name;
    QLineEdit* m_venue;
    QDateEdit* m_first;
    QDateEdit* m_last;
};

} // namespace events
