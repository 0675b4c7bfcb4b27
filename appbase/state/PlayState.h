#pragma once
// The former name of the current play's state, until every user says GlobalStateData.
#include "appbase/state/GlobalStateData.h"

using PlayState = GlobalStateData;
