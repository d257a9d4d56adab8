/*
 * Builds a disabled placeholder page that carries an accessible name and a centred note saying the
 * named work is not available.
 */
#include "app/Pages.h"

#include <QLabel>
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
    // Disabling the page greys and blocks every child, so the label relies on its own
    // disabled-palette colour above.
    setEnabled(false);
}
