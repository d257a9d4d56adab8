#pragma once
// AFFILIATIONS reads. A read that fails part way returns the rows read before the failure; the
// connection keeps the reason.

#include "data/Records.h"

#include <vector>

class CVelADOConnection;

namespace data {

// Every affiliation, in table order.
std::vector<tagAFFILREC> readAffiliations(CVelADOConnection& c);

} // namespace data
