#pragma once
// The skill pages: reading, phoneme, handwriting, speech, the writing portfolio and the writing
// analysis page that shows handwriting progress and the portfolio as its two tabs.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard {

}  // namespace VazDashboard
