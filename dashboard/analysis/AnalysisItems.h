#pragma once
// The rows of the skill pages' lists, the handwriting data toggles and the speech player popup. Each keeps what it is given; its view shows the presenter's name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/widgets/Popups.h"

namespace VazDashboard {

using SpeechRecord = Model::SpeechAnalysis::SpeechScoreModel;

}  // namespace VazDashboard
