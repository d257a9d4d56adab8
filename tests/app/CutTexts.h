#pragma once
// Finds the texts a window shows cut: a label, button, tab or column heading whose text is wider
// than the room its widget gives it, measured with QFontMetrics on the widget's own font.
// Each finding names the widget (object name, else accessible name, else class) and its text.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace cuttexts {

inline QString widgetName(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    return QString::fromLatin1(w->metaObject()->className());
}

// The widest line of `text` as `w` draws it (a shortcut's "&" is not drawn).
inline int textWidth(const QWidget* w, QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline void checkLabel(const QLabel* label, QStringList& cut)
{
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text) ||
        label->textFormat() == Qt::RichText)
        return;
    const int room =
        label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    const int needed = textWidth(label, text);
    if (needed > room)
        cut << QStringLiteral("label %1 \"%2\": %3 px in %4")
                   .arg(widgetName(label), text)
                   .arg(needed)
                   .arg(room);
}

inline void checkButton(const QAbstractButton* button, QStringList& cut)
{
    if (button->text().isEmpty())
        return;
    // A button narrower than it asks to be draws its text cut.
    const int needed = button->sizeHint().width();
    if (needed > button->width())
        cut << QStringLiteral("button %1 \"%2\": %3 px in %4")
                   .arg(widgetName(button), button->text())
                   .arg(needed)
                   .arg(button->width());
}

inline void checkTabs(const QTabBar* tabs, QStringList& cut)
{
    for (int i = 0; i < tabs->count(); ++i)
        // Squeezed below its text, or pushed past the bar's end.
        if (tabs->tabRect(i).width() <
                textWidth(tabs, tabs->tabText(i)) +
                    tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs) ||
            tabs->tabRect(i).right() >= tabs->width())
            cut << QStringLiteral("tab %1 \"%2\"").arg(widgetName(tabs), tabs->tabText(i));
}

inline void checkHeader(const QHeaderView* header, QStringList& cut)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = model->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        // The heading's own padding (QStyle's header margin on each side).
        const int needed =
            textWidth(header, text) +
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        if (needed > header->sectionSize(section))
            cut << QStringLiteral("column heading %1 \"%2\": %3 px in %4")
                       .arg(widgetName(header->parentWidget() ? header->parentWidget() : header),
                            text)
                       .arg(needed)
                       .arg(header->sectionSize(section));
    }
}

// Every cut text among the shown widgets of `window`.
inline QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label, cut);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(button, cut);
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            checkTabs(tabs, cut);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            checkHeader(header, cut);
    }
    return cut;
}

} // namespace cuttexts
