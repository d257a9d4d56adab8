/*
 * Keeps a widget's translation context and English text as dynamic properties and applies
 * QCoreApplication::translate to them on demand. setSourceText writes the properties and shows the
 * text at once. retranslateWidgets walks a widget tree and shows each widget that carries them.
 */
#include "events/TranslatedWidgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace events {

namespace {

// Where the English text and its context are kept on the widget.
constexpr const char* kContext = "aquavoxTextContext";
constexpr const char* kSource = "aquavoxSourceText";

void show(QWidget* widget)
{
    const QByteArray context = widget->property(kContext).toByteArray();
    const QByteArray source = widget->property(kSource).toByteArray();
    // A widget never given a source text is left alone, so a tree walk changes only the widgets
    // set up here.
    if (source.isEmpty())
        return;
    const QString text = QCoreApplication::translate(context.constData(), source.constData());
    // A widget of any other type keeps the properties but shows nothing.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

} // namespace

void setSourceText(QWidget* widget, const char* context, const char* source)
{
    widget->setProperty(kContext, QByteArray(context));
    widget->setProperty(kSource, QByteArray(source));
    show(widget);
}

QLabel* sourceLabel(const char* context, const char* source, QWidget* parent)
{
    auto* label = new QLabel(parent);
    setSourceText(label, context, source);
    return label;
}

void retranslateWidgets(QWidget* root)
{
    show(root);
    // findChildren searches recursively by default, so nested widgets are reached as well.
    for (QWidget* w : root->findChildren<QWidget*>())
        show(w);
}

} // namespace events
