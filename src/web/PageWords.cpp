/*
 * Puts the station's own words into a page's language through i18n::Words. Routine names and the
 * standings status are matched against their English forms and swapped for their translation, and
 * panel captions go through the scoring context. Any other text passes through unchanged.
 */
#include "web/PageWords.h"

namespace web {

namespace {

std::string pageWord(const i18n::Words& words, const char* text)
{
    return words.translate("web::LivePages", text);
}

} // namespace

std::string fillText(std::string text, const std::vector<std::string>& values)
{
    // Marks are replaced from the highest number down, so with ten values %1 cannot eat the start
    // of %10. Each search resumes after the inserted value, so a value that holds its own mark is
    // not replaced again.
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

std::string routineText(const i18n::Words& words, const std::string& name)
{
    if (name == "Technical routine")
        return pageWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Technical routine"));
    if (name == "Free routine")
        return pageWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Free routine"));
    return name;
}

std::string panelCaptionText(const i18n::Words& words, const std::string& caption)
{
    return words.isSource() ? caption : words.translate("scoring", caption.c_str());
}

std::string statusText(const i18n::Words& words, const std::string& status)
{
    static const std::string official = "Official \u2014 confirmed by ";
    if (words.isSource())
        return status;
    if (status == "Unofficial")
        return pageWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Unofficial"));
    if (status.rfind(official, 0) == 0)
        return fillText(
            pageWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Official — confirmed by %1")),
            {status.substr(official.size())});
    return status;
}

} // namespace web
