/*
 * Lists the shipped languages in their own names and keeps each code in the item's Qt::UserRole
 * data. OK or a double-click accepts, Cancel rejects, and the caller reads chosen() afterwards.
 * All texts except the language names are set in retranslate(), which runs at construction and on
 * each language change.
 */
#include "i18n/LanguageDialog.h"

#include "i18n/Languages.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace i18n {

LanguageDialog::LanguageDialog(const std::string& current, QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_list = new QListWidget(this);
    // Each language in its own name, so an operator finds theirs whatever is shown now.
    for (const Language& l : shippedLanguages()) {
        // Items follow shippedLanguages order; the code stored as UserRole data is what chosen()
        // returns.
        auto* item = new QListWidgetItem(QString::fromUtf8(l.nativeName), m_list);
        item->setData(Qt::UserRole, QString::fromLatin1(l.code));
        if (current == l.code)
            m_list->setCurrentItem(item);
    }
    // A current code that matches no item, such as the pseudo-language, selects the first row
    // instead.
    if (!m_list->currentItem())
        m_list->setCurrentRow(0);
    // The caption's "&S" mnemonic moves focus to the list.
    m_label->setBuddy(m_list);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click accepts with the clicked item already current.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    m_credit = new QLabel(this);
    m_credit->setWordWrap(true);
    layout->addWidget(m_credit);
    layout->addWidget(m_buttons);
    retranslate();
}

std::string LanguageDialog::chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // With no current item, the source language is returned.
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string(kSourceLanguage);
}

void LanguageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LanguageDialog::retranslate()
{
    setWindowTitle(tr("Language"));
    m_label->setText(tr("&Show the station in:"));
    m_list->setAccessibleName(tr("Languages"));
    //: Each language's translation says here who translated the station and that corrections
    //: from native speakers are welcome.
    m_credit->setText(tr("Texts written in English by the Aquavox developers."));
}

} // namespace i18n
