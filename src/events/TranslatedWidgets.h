#pragma once
// Texts of the event windows that follow the language: a label, button or group box remembers
// the English text it was given, and retranslateWidgets() shows every such text under a widget
// in the language now installed. A window calls it from changeEvent(QEvent::LanguageChange).

class QLabel;
class QWidget;

namespace events {

// Shows `source` translated in `context` on `widget` (a QLabel, QAbstractButton or QGroupBox)
// and keeps both for retranslateWidgets(). `context` and `source` are string literals (lupdate
// finds the source as QT_TR_NOOP or QT_TRANSLATE_NOOP where it is written).
void setSourceText(QWidget* widget, const char* context, const char* source);
// A new label showing `source` in the installed language (a form's caption).
QLabel* sourceLabel(const char* context, const char* source, QWidget* parent);

// Shows every text under `root` (and root's own) given by setSourceText() in the language now
// installed.
void retranslateWidgets(QWidget* root);

} // namespace events
