/*
 * Stores each action's English text and its context on the action as properties. The action's text
 * is then set from them through the installed translators, once in setTranslatedText and again on
 * each retranslateActions.
 */
#include "i18n/TranslatedText.h"

#include <QAction>
#include <QCoreApplication>

namespace i18n {

namespace {

constexpr const char* kContextProperty = "aquavoxTextContext";
constexpr const char* kSourceProperty = "aquavoxTextSource";

void showText(QAction* action)
{
    const QByteArray context = action->property(kContextProperty).toByteArray();
    const QByteArray source = action->property(kSourceProperty).toByteArray();
    action->setText(QCoreApplication::translate(context.constData(), source.constData()));
}

} // namespace

void setTranslatedText(QAction* action, const char* context, const char* source)
{
    // Stored as QByteArray copies, so the kept text does not depend on the caller's pointers
    // staying valid.
    action->setProperty(kContextProperty, QByteArray(context));
    action->setProperty(kSourceProperty, QByteArray(source));
    showText(action);
}

void retranslateActions(const QObject* root)
{
    // Actions without the source property never got their text from setTranslatedText, so they
    // keep whatever they show.
    for (QAction* action : root->findChildren<QAction*>())
        if (action->property(kSourceProperty).isValid())
            showText(action);
}

} // namespace i18n
