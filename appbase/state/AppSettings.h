#pragma once
// The former name of the settings options' holder, until every user says CommonGlobalStateData.
#include "engine/state/CommonGlobalStateData.h"

using AppSettings = CommonGlobalStateData;
