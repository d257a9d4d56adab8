#include "app/GuideWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The guide and its pictures are built into the program (docs/guide.qrc).
    Q_INIT_RESOURCE(guide);
    setObjectName(QStringLiteral("operatorGuide"));
    setAccessibleName(QStringLiteral("Operator's Guide"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setAccessibleName(QStringLiteral("Operator's Guide text"));
    m_text->setOpenExternalLinks(true);
    // Pictures are named relative to the page, so they load from the same resource folder.
    m_text->setSource(QUrl(QStringLiteral("qrc:/guide/operator-guide.md")),
                      QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(860, 700);
    retranslate();
}

void GuideWindow::retranslate()
{
    // The guide's pages are English; its window says what it is in the language shown.
    setWindowTitle(tr("Operator's Guide"));
}

void GuideWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void GuideWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
