#pragma once
// SQL texts in the station's dialect and their translation to the engine's.

#include <string>

namespace velado {

// Rewrites the dialect the station's templates use ("DELETE * FROM") into plain SQL.
std::string translateSql(const std::string& sql);

} // namespace velado
