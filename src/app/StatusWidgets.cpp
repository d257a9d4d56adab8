#include "app/StatusWidgets.h"

#include <QPainter>

LinkLight::LinkLight(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    setAccessibleName(QStringLiteral("Link light"));
    setState(consolelink::kLightLost);
}

void LinkLight::setState(int state)
{
    // An unknown state shows as lost.
    m_state = state == consolelink::kLightDataArrived || state == consolelink::kLightWaiting
                  ? state
                  : consolelink::kLightLost;
    setAccessibleDescription(
        m_state == consolelink::kLightDataArrived ? QStringLiteral("data arrived")
        : m_state == consolelink::kLightWaiting   ? QStringLiteral("waiting for the console")
                                                  : QStringLiteral("link lost"));
    update();
}

void LinkLight::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_state == consolelink::kLightDataArrived ? QColor(0, 255, 0)
                          : m_state == consolelink::kLightWaiting   ? QColor(0, 110, 0)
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
