#pragma once
// A widget for a child's program scores; it holds the program score repository but only shows and
// hides its view.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/programscore/ProgramScoreRepository.h"

namespace VazDashboard {

class IProgramScoresView : public virtual IView {
 public:
  virtual void DisplayAllProgramsView() = 0;
};

// Shows and hides its view; reads nothing yet.
class ProgramScoresPresenter : public BasePresenter<IProgramScoresView> {
 public:
  ProgramScoresPresenter(
      IProgramScoresView* view,
      std::shared_ptr<Repository::ProgramScore::IProgramScoreRepository> programScoreRepository)
      : BasePresenter(view), programScoreRepository(std::move(programScoreRepository)) {}

 private:
  std::shared_ptr<Repository::ProgramScore::IProgramScoreRepository> programScoreRepository;
};

}  // namespace VazDashboard
