#pragma once
// The pages that the skills widget opens, apart from the widget so the root's home module can
// implement it without the widget's own headers.

namespace VazDashboard {

class ISkillPageNavigator {
 public:
  virtual ~ISkillPageNavigator() = default;
  virtual void NavigateToReadingAnalysisPage() = 0;
  virtual void NavigateToPhonemeAnalysisPage() = 0;
  virtual void NavigateToPrewritingAnalysisPage() = 0;
  virtual void NavigateToSpeechAnalysisPage() = 0;
};

}  // namespace VazDashboard
