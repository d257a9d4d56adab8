#include "dialogs/CSorvDlgDisplay.h"

#include "platform/prompts/Prompts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup* radioGroup(QGroupBox* box, const QStringList& texts, const QString& name)
{
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < texts.size(); ++i) {
        auto* r = new QRadioButton(texts[i], box);
        r->setObjectName(name + QString::number(i));
        r->setAccessibleName(box->title() + QLatin1Char(' ') + texts[i]);
        group->addButton(r, i);
        layout->addWidget(r);
    }
    return group;
}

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
    setWindowTitle(QStringLiteral("Display Options"));
    auto* layout = new QVBoxLayout(this);
    auto* outer = new QGroupBox(QStringLiteral("Display Output Options:"), this);
    auto* row = new QHBoxLayout(outer);
    auto* names = new QGroupBox(QStringLiteral("Swimmer Name:"), outer);
    m_name = radioGroup(names,
                        {QStringLiteral("First Last"), QStringLiteral("Last, First"),
                         QStringLiteral("Last, Abbreviation."), QStringLiteral("Last")},
                        QStringLiteral("name"));
    auto* teams = new QGroupBox(QStringLiteral("Team Name:"), outer);
    m_team = radioGroup(teams, {QStringLiteral("Full Name"), QStringLiteral("Abbreviation")},
                        QStringLiteral("team"));
    row->addWidget(names);
    row->addWidget(teams);
    layout->addWidget(outer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvDlgDisplay::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    select(m_name, nameDisplay);
    select(m_team, teamDisplay);
}

int CSorvDlgDisplay::nameDisplay() const
{
    return m_name->checkedId() < 0 ? 0 : m_name->checkedId();
}

int CSorvDlgDisplay::teamDisplay() const
{
    return m_team->checkedId() < 0 ? 0 : m_team->checkedId();
}

void CSorvDlgDisplay::accept()
{
    if (!m_save(nameDisplay(), teamDisplay()))
        Prompts::message(this, QStringLiteral("Unable to save settings!"));
    QDialog::accept();
}
