#pragma once
// Menu commands that follow the language: an action remembers the English text it was given, and
// retranslateActions() shows every such action under a window in the language now installed.
// A window calls it from changeEvent(QEvent::LanguageChange), so commands that features add to
// its menus later follow the language too.

class QAction;
class QObject;

namespace i18n {

// Shows `source` in the installed language on `action` and keeps it for retranslateActions().
// `context` and `source` are string literals (lupdate finds the source as QT_TRANSLATE_NOOP or
// QT_TR_NOOP where it is written).
void setTranslatedText(QAction* action, const char* context, const char* source);

// Shows every action under `root` given its text by setTranslatedText() in the installed
// language.
void retranslateActions(const QObject* root);

} // namespace i18n
