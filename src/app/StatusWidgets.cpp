/*
 * Paints the score area's link light and the judges' status bars, and keeps their accessible names
 * in step with their state. LinkLight folds any state into one of three colours. JudgeStatusBar
 * combines four facts: whether the judge takes part, whether a console report has come, a paired
 * device's state, and that device's mark. Each setter recomputes the bar's visibility and
 * accessible name, and the setters that change the drawing then ask for a repaint.
 */
#include "app/StatusWidgets.h"

#include <QPainter>

LinkLight::LinkLight(QWidget* parent) : QWidget(parent)
{
    // The fixed 16 x 16 size leaves a one-pixel margin around the 14-pixel circle drawn in
    // paintEvent.
    setFixedSize(16, 16);
    // Starts red with its accessible name already set, like a link not yet heard.
    setState(consolelink::kLightLost);
}

void LinkLight::setState(int state)
{
    // An unknown state shows as lost.
    m_state = state == consolelink::kLightDataArrived || state == consolelink::kLightWaiting
                  ? state
                  : consolelink::kLightLost;
    // The light says its state in words for screen readers.
    setAccessibleName(m_state == consolelink::kLightDataArrived
                          ? QStringLiteral("Link: data received")
                      : m_state == consolelink::kLightWaiting ? QStringLiteral("Link: waiting")
                                                              : QStringLiteral("Link: lost"));
    // Schedules a repaint so the colour follows the new state.
    update();
}

void LinkLight::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour is chosen from the folded state, so an unknown value can only ever draw red.
    const QColor colour = m_state == consolelink::kLightDataArrived ? QColor(0, 255, 0)
                          : m_state == consolelink::kLightWaiting   ? QColor(0, 110, 0)
                                                                    : QColor(230, 0, 0);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

JudgeStatusBar::JudgeStatusBar(QWidget* parent) : QWidget(parent)
{
    // The bar starts hidden by nothing here; it is hidden once setInUse or another setter calls
    // updateShown.
    setFixedSize(45, 6);
}

void JudgeStatusBar::setJudge(int judge, int panel)
{
    m_judge = judge;
    m_panel = panel;
    // Changes only the accessible name; visibility and drawing do not depend on judge or panel.
    updateName();
}

void JudgeStatusBar::setInUse(bool inUse)
{
    // A new layout is not drawn until the consoles report their status.
    m_inUse = inUse;
    // Clearing both flags means a bar reused for a new routine never carries the previous mark or
    // report. It stays hidden until setEntered arrives or a device state shows it.
    m_entered = false;
    m_reported = false;
    updateShown();
    updateName();
}

void JudgeStatusBar::setEntered(bool entered)
{
    m_entered = entered;
    // Any report, entered or not, counts as reported, so a "not entered" report shows a red bar.
    m_reported = true;
    updateShown();
    updateName();
    update();
}

void JudgeStatusBar::setDevice(int device, bool marked)
{
    m_device = device;
    m_marked = marked;
    updateShown();
    updateName();
    update();
}

void JudgeStatusBar::updateShown()
{
    // Visible only while in use and once either a console report has come or a device is paired. A
    // lost device still counts, which is what lets the bar draw grey.
    setVisible(m_inUse && (m_reported || m_device != consolelink::kDeviceNone));
}

void JudgeStatusBar::updateName()
{
    // The same condition as updateShown without the in-use part, which the first branch below
    // already covers.
    const bool shown = m_reported || m_device != consolelink::kDeviceNone;
    const QString state = !m_inUse      ? QStringLiteral("not in use")
                          : !shown      ? QStringLiteral("no report yet")
                          : showsMark() ? QStringLiteral("mark entered")
                                        : QStringLiteral("no mark yet");
    const QString device = m_device == consolelink::kDevicePresent
                               ? QStringLiteral(", device present")
                           : m_device == consolelink::kDeviceLost ? QStringLiteral(", device lost")
                                                                  : QString();
    // Example: judge 3 of panel 2, in use, with a present device whose mark has landed, is named
    // "Judge 3, panel 2: mark entered, device present".
    setAccessibleName(
        QStringLiteral("Judge %1, panel %2: %3%4").arg(m_judge).arg(m_panel).arg(state, device));
}

void JudgeStatusBar::paintEvent(QPaintEvent*)
{
    // A judge who takes no part draws nothing, even if the bar were shown.
    if (!m_inUse)
        return;
    QPainter p(this);
    // A lost device greys the bar unless its console reports a mark.
    const QColor colour = showsMark()                            ? QColor(0, 200, 0)
                          : m_device == consolelink::kDeviceLost ? QColor(128, 128, 128)
                                                                 : QColor(220, 0, 0);
    p.fillRect(rect(), colour);
}
