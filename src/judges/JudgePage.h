#pragma once
// The judge's page on the live-results server: /judge in English and in each language the station
// has a translation of (the reader's browser chooses, or a language link), with its script and
// style.

#include "i18n/Words.h"

#include <string>

namespace web {
class LiveServer;
}

namespace judges {

// The page in `words`' language; `languageLinks` (i18n::languageLinks) goes below its controls.
std::string judgePageHtml(const i18n::Words& words, const std::string& languageLinks = {});

// Serves /judge in every language, /judge.js and /judge.css.
void setJudgePages(web::LiveServer& server);

} // namespace judges
