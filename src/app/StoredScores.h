#pragma once
// The score area's panel scores, total and penalties as an entry's stored row holds them, for
// an entry made current again after it was scored.

#include "data/Records.h"

class ScoringView;

void showStoredScores(ScoringView& scoring, const tagDRAWREC& row);
