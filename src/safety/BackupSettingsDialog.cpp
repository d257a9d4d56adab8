/*
 * Lays out a folder field with a Browse button beside it, a note under them and OK and Cancel
 * buttons; the caller reads the chosen folder with folder() once the dialog is accepted. Every
 * visible text is set in retranslate, which the constructor calls once all the widgets exist and
 * changeEvent calls again when the language changes. Object and accessible names are fixed
 * strings, so they stay the same in every language.
 */
#include "safety/BackupSettingsDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace safety {

BackupSettingsDialog::BackupSettingsDialog(const std::string& folder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("backupSettingsDialog"));
    // The field starts with the folder the caller passes in, so OK with no edit hands the same
    // folder back.
    m_edit = new QLineEdit(QString::fromStdString(folder), this);
    m_edit->setObjectName(QStringLiteral("backupFolderEdit"));
    m_edit->setAccessibleName(QStringLiteral("Backup folder"));
    m_browse = new QPushButton(this);
    m_browse->setObjectName(QStringLiteral("backupFolderBrowse"));
    m_browse->setAccessibleName(QStringLiteral("Choose the backup folder"));
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // The chooser opens at whatever the field holds now; Cancel returns an empty string, which
        // leaves the field as it was.
        const QString dir =
            QFileDialog::getExistingDirectory(this, tr("Backup folder"), m_edit->text());
        if (!dir.isEmpty())
            m_edit->setText(dir);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_caption = new QLabel(this);
    m_caption->setBuddy(m_edit);
    auto* row = new QHBoxLayout;
    row->addWidget(m_caption);
    row->addWidget(m_edit, 1);
    row->addWidget(m_browse);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("backupNote"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    // This must come last: it sets texts on m_caption, m_browse and m_note, which must already
    // exist.
    retranslate();
}

std::string BackupSettingsDialog::folder() const
{
    // Blanks typed around the path are dropped, so "  D:/copies " gives "D:/copies".
    return m_edit->text().trimmed().toStdString();
}

void BackupSettingsDialog::retranslate()
{
    setWindowTitle(tr("Backup Settings"));
    m_caption->setText(tr("Backup folder:"));
    m_browse->setText(tr("Browse..."));
    m_note->setText(tr("A copy of the meet is taken within 10 seconds of every accepted score and "
                       "every change; the last 20 and one per hour are kept."));
}

void BackupSettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs for every event, including the language change.
    QDialog::changeEvent(event);
}

} // namespace safety
