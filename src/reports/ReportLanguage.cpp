#include "reports/ReportLanguage.h"

#include "data/MeetTable.h"
#include "i18n/Languages.h"

#include <QSettings>

namespace reports {

namespace {

// "reports/language/<identity>": the identity is 32 hex digits, safe as a settings key; anything
// else (a file older than identities) shares "reports/language/none".
QString languageKey(const std::string& meetId)
{
    const bool hex =
        meetId.size() == 32 && meetId.find_first_not_of("0123456789abcdef") == std::string::npos;
    return QStringLiteral("reports/language/") +
           (hex ? QString::fromStdString(meetId) : QStringLiteral("none"));
}

QSettings languageStore()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}

} // namespace

std::string loadReportLanguage(const std::string& meetId)
{
    const std::string code = languageStore().value(languageKey(meetId)).toString().toStdString();
    for (const i18n::Language& l : i18n::shippedLanguages())
        if (code == l.code)
            return code;
    return i18n::kSourceLanguage;
}

void saveReportLanguage(const std::string& meetId, const std::string& code)
{
    languageStore().setValue(languageKey(meetId), QString::fromStdString(code));
}

} // namespace reports
