#include "dashboard/analysis/speech/SpeechAnalysis.h"

namespace VazDashboard {

TabPageSpec SpeechAnalysisPresenter::Spec() {
  TabPageSpec spec;
  spec.pageId = Presentation::Enums::PageId::SpeechAnalysis;
  spec.contract = "speech";
  return spec;
}

}  // namespace VazDashboard
