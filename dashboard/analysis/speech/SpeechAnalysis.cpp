/*
 * Supplies the page id and contract that the presenter's constructor passes to TabPagePresenter.
 */
#include "dashboard/analysis/speech/SpeechAnalysis.h"

namespace VazDashboard {

TabPageSetup SpeechAnalysisPresenter::Setup() {
  TabPageSetup setup;
  setup.pageId = Presentation::Enums::PageId::SpeechAnalysis;
  setup.contract = "speech";
  return setup;
}

}  // namespace VazDashboard
