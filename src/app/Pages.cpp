#include "app/Pages.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

PendingPage::PendingPage(const QString& name, const QString& what, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(what + QStringLiteral(" is not available in this version."), this);
    note->setAlignment(Qt::AlignCenter);
    // Readable on silver although the page is disabled.
    QPalette pal = note->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    note->setPalette(pal);
    layout->addWidget(note);
    setEnabled(false);
}

EventOrderPage::EventOrderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eventOrderPage"));
    setAccessibleName(QStringLiteral("Event Order"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("drawList"));
    m_list->setAccessibleName(QStringLiteral("Draw order"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Order"), QStringLiteral("Draw"),
                             QStringLiteral("Name"), QStringLiteral("Team"),
                             QStringLiteral("Age Group")});
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_list);
}
