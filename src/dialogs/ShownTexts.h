#pragma once
// The fixed captions of a window (labels, buttons, group boxes), each kept with its English
// source so the window can show them again in the language installed.

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace dialogs {

class ShownTexts
{
public:
    // `source` a string literal marked for the translation tools in `context` (the context given
    // to show()). Returns `widget`.
    template <typename W> W* add(W* widget, const char* source)
    {
        m_texts.emplace_back(widget, source);
        return widget;
    }
    // Every caption kept, translated in `context`.
    void show(const char* context) const;

private:
    std::vector<std::pair<QPointer<QWidget>, const char*>> m_texts;
};

} // namespace dialogs
