/*
 * Numbers the dashboard's pages from 1 to 12, with 0 for none.
 */
#pragma once
// The dashboard's pages.
#include "platform/runtime/Enum.h"

namespace VazDashboard::Presentation::Enums {

// Values are written out, so reordering the names changes none of them.
VESK_ENUM(PageId, int, None = 0, OverallProgress = 1, Achievement = 2, ReadingAnalysis = 3, Schedule = 4,
          VocabularySize = 5, PhonemeAnalysis = 6, HandwritingAnalysis = 7, WritingPortfolio = 8,
          SpeechAnalysis = 9, PhotoCapture = 10, HandwritingGallery = 11, Home = 12)

}  // namespace VazDashboard::Presentation::Enums
