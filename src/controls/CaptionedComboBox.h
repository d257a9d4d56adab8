#pragma once
// A drop-down that screen readers announce by its caption ("Last name"), with its current text
// as its value. Qt's own accessible drop-down on Linux gives its current text as its name, so a
// box read as "Smith" says nothing about what it holds.

class QComboBox;
class QString;

namespace controls {

// Names `box` (and the line edit of an editable box) by `caption` and gives it the accessible
// interface above, also when Qt's own interface was already made for it.
void nameByCaption(QComboBox* box, const QString& caption);

} // namespace controls
