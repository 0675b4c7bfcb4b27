#pragma once
// Moved to the engine state, until every user includes it there.
#include "engine/state/EmbeddedChecker.h"
