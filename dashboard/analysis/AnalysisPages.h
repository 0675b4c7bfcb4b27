#pragma once
// The skill pages: reading, phoneme, handwriting, speech, the writing portfolio and the writing
// analysis page that shows handwriting progress and the portfolio as its two tabs.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/home/HomePages.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard {

}  // namespace VazDashboard
