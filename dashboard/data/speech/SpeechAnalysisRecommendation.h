#pragma once
// What the speech analysis suggests for a keyword: practice it, or nothing.
#include "platform/runtime/Enum.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Model::SpeechAnalysis {

VESK_ENUM(SpeechAnalysisRecommendation, int, NotAvailable = 0, Practice = 1)

}  // namespace VazDashboard::Model::SpeechAnalysis
