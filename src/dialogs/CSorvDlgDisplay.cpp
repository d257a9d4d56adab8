/*
 * A dialog with two exclusive radio groups, swimmer name format and team name format, in which
 * each button's id is the value stored for that choice. The constructor builds the buttons with
 * English text, checks the ones matching the given values, and then retranslate puts the
 * translated captions on them; a language change repeats only that last step. On OK the save
 * function gets the checked ids. A failed save shows a message, but the dialog still closes as
 * accepted.
 */
#include "dialogs/CSorvDlgDisplay.h"

#include "platform/prompts/Prompts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The choices in English; shown translated, and named in English for whatever finds them.
const char* const kNameChoices[] = {QT_TRANSLATE_NOOP("CSorvDlgDisplay", "First Last"),
                                    QT_TRANSLATE_NOOP("CSorvDlgDisplay", "Last, First"),
                                    QT_TRANSLATE_NOOP("CSorvDlgDisplay", "Last, Abbreviation."),
                                    QT_TRANSLATE_NOOP("CSorvDlgDisplay", "Last")};
const char* const kTeamChoices[] = {QT_TRANSLATE_NOOP("CSorvDlgDisplay", "Full Name"),
                                    QT_TRANSLATE_NOOP("CSorvDlgDisplay", "Abbreviation")};

// Button ids are the array indexes, so the index of a choice is its stored value: "Last" is 3,
// "Abbreviation" is 1. Object names are `name` plus the index ("name0" to "name3"), and accessible
// names join the English title and text, so they stay the same in every language.
template <std::size_t N>
QButtonGroup* radioGroup(QGroupBox* box, const QString& title, const char* const (&texts)[N],
                         const QString& name)
{
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        // The English source text; showChoices replaces it with the translation.
        const QString text = QString::fromLatin1(texts[i]);
        auto* r = new QRadioButton(text, box);
        r->setObjectName(name + QString::number(i));
        r->setAccessibleName(title + QLatin1Char(' ') + text);
        group->addButton(r, static_cast<int>(i));
        layout->addWidget(r);
    }
    return group;
}

// Looks the buttons up by the ids 0 to N-1 that radioGroup gave them. The context
// "CSorvDlgTest"-style pairing matters here too: the texts were marked for "CSorvDlgDisplay", the
// context passed to translate.
template <std::size_t N> void showChoices(QButtonGroup* group, const char* const (&texts)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        group->button(static_cast<int>(i))
            ->setText(QCoreApplication::translate("CSorvDlgDisplay", texts[i]));
}

// A value with no button, such as 7 or -1, checks button 0, so the first choice is the fallback
// for a row out of range.
void select(QButtonGroup* group, int value)
{
    QAbstractButton* b = group->button(value);
    (b ? b : group->button(0))->setChecked(true);
}

} // namespace

CSorvDlgDisplay::CSorvDlgDisplay(int nameDisplay, int teamDisplay, SaveFn save, QWidget* parent)
    : QDialog(parent), m_save(std::move(save))
{
    setObjectName(QStringLiteral("displayOptionsDialog"));
    auto* layout = new QVBoxLayout(this);
    m_outer = new QGroupBox(this);
    auto* row = new QHBoxLayout(m_outer);
    m_names = new QGroupBox(m_outer);
    m_name =
        radioGroup(m_names, QStringLiteral("Swimmer Name:"), kNameChoices, QStringLiteral("name"));
    m_teams = new QGroupBox(m_outer);
    m_team =
        radioGroup(m_teams, QStringLiteral("Team Name:"), kTeamChoices, QStringLiteral("team"));
    row->addWidget(m_names);
    row->addWidget(m_teams);
    layout->addWidget(m_outer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvDlgDisplay::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    select(m_name, nameDisplay);
    select(m_team, teamDisplay);
    // Called last, once both groups exist, because it sets their captions.
    retranslate();
}

void CSorvDlgDisplay::retranslate()
{
    setWindowTitle(tr("Display Options"));
    m_outer->setTitle(tr("Display Output Options:"));
    m_names->setTitle(tr("Swimmer Name:"));
    m_teams->setTitle(tr("Team Name:"));
    showChoices(m_name, kNameChoices);
    showChoices(m_team, kTeamChoices);
}

void CSorvDlgDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

int CSorvDlgDisplay::nameDisplay() const
{
    // checkedId is -1 when no button is checked; that reads as 0, the same fallback select uses.
    return m_name->checkedId() < 0 ? 0 : m_name->checkedId();
}

int CSorvDlgDisplay::teamDisplay() const
{
    return m_team->checkedId() < 0 ? 0 : m_team->checkedId();
}

void CSorvDlgDisplay::accept()
{
    // A failed save is only reported: the dialog still ends with accept, so the caller cannot tell
    // from the result that nothing was stored.
    if (!m_save(nameDisplay(), teamDisplay()))
        Prompts::message(this, tr("Unable to save settings!"));
    QDialog::accept();
}
