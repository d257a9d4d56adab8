#include "app/StatusWidgets.h"

#include <QPainter>

LinkLight::LinkLight(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    setAccessibleName(QStringLiteral("Link light"));
    setState(2);
}

void LinkLight::setState(int state)
{
    m_state = state;
    static const char* const kStates[] = {"data arrived", "waiting for the console", "link lost"};
    setAccessibleDescription(QString::fromLatin1(kStates[state >= 0 && state <= 2 ? state : 2]));
    update();
}

void LinkLight::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_state == 0   ? QColor(0, 255, 0)
                          : m_state == 1 ? QColor(0, 110, 0)
                                         : QColor(230, 0, 0);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

JudgeStatusBar::JudgeStatusBar(QWidget* parent) : QWidget(parent)
{
    setFixedSize(45, 6);
}

void JudgeStatusBar::setInUse(bool inUse)
{
    // A new layout is not drawn until the consoles report their status.
    m_inUse = inUse;
    m_entered = false;
    hide();
}

void JudgeStatusBar::setEntered(bool entered)
{
    m_entered = entered;
    setVisible(m_inUse);
    setAccessibleDescription(entered ? QStringLiteral("mark entered")
                                     : QStringLiteral("no mark yet"));
    update();
}

void JudgeStatusBar::paintEvent(QPaintEvent*)
{
    if (!m_inUse)
        return;
    QPainter p(this);
    p.fillRect(rect(), m_entered ? QColor(0, 200, 0) : QColor(220, 0, 0));
}
