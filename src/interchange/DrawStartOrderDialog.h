#pragma once
// "Draw Start Order": the seed (a fresh one offered, any typed one accepted, so a draw can be
// repeated), the method, and "Draw". On a draw the routine's new order is stored with its
// record and the "Draw Record" page is written beside the event's report pages.

#include "interchange/StartDraw.h"

#include <QDialog>

class CVelADOConnection;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace interchange {

class DrawStartOrderDialog : public QDialog
{
    Q_OBJECT
public:
    DrawStartOrderDialog(CVelADOConnection& connection, const DrawRequest& request,
                         const std::string& eventTitle, QWidget* parent = nullptr);

    // After a draw: the record stored and the page written (empty when it could not be).
    const data::DrawRecordRow& record() const { return m_record; }
    const QString& pagePath() const { return m_pagePath; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the dialog in the language now installed.
    void retranslate();
    void draw();

    CVelADOConnection& m_conn;
    DrawRequest m_request;
    std::string m_title;
    data::DrawRecordRow m_record;
    QString m_pagePath;
    QLabel* m_what = nullptr;
    QLabel* m_seedLabel = nullptr;
    QLineEdit* m_seed = nullptr;
    QRadioButton* m_random = nullptr;
    QRadioButton* m_keep = nullptr;
    QRadioButton* m_reverse = nullptr;
    QPushButton* m_drawButton = nullptr;
    QPushButton* m_cancel = nullptr;
};

// "Draw Start Order...": refused at once (with its message) when the routine cannot be drawn,
// else the dialog. True when the order was drawn (the caller reloads its lists).
bool drawStartOrderCommand(QWidget* parent, CVelADOConnection& connection,
                           const DrawRequest& request, const std::string& eventTitle);

// Writes the record's page into the event's report folder, in `words`'s language (its CSV and
// file names stay English); its path, or empty with `error`.
QString writeDrawRecordPage(const std::string& eventTitle, const data::DrawRecordRow& record,
                            QString& error, const i18n::Words& words = i18n::Words());

// The language the meet's reports are written in (chosen in the reports dialog).
i18n::Words meetReportWords(CVelADOConnection& connection);

} // namespace interchange
