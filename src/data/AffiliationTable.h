#pragma once
// AFFILIATIONS reads and changes. A read that fails part way returns the rows read before the
// failure; the connection keeps the reason. Changes return 1 on success, 0 with nothing changed.

#include "data/Records.h"

#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

// Every affiliation, in table order.
std::vector<tagAFFILREC> readAffiliations(CVelADOConnection& c);
// Every affiliation by name (the pages' order).
std::vector<tagAFFILREC> readAffiliationsByName(CVelADOConnection& c);
// The id of the affiliation called `name` (letter case ignored); -1 when there is none.
int findAffiliation(CVelADOConnection& c, const std::string& name);

// Adds an affiliation and returns its new AFFIL_ID through `newId`.
int addAffiliation(CVelADOConnection& c, const std::string& name, const std::string& abbreviation,
                   int& newId);
// 0 when no row has that id.
int updateAffiliation(CVelADOConnection& c, int affilId, const std::string& name,
                      const std::string& abbreviation);
// Removes the affiliation and its roster together (its draw rows stay). 0 when no row has
// that id.
int deleteAffiliation(CVelADOConnection& c, int affilId);

} // namespace data
