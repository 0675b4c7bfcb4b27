/*
 * Stores a score and hands it to the view if there is one; the view itself picks a random image at
 * start and another whenever two seconds have passed.
 */
#include "dashboard/widgets/Score.h"

#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

namespace VazDashboard {

void ScorePresenter::SetScore(float value) {
  score = value;
  if (auto* view = TypedView()) view->SetScore(value);
}

void ScoreView::Start() {
  updateTime = Engine::Time::time();
  scoreImagePresenter.SelectImageByPercentage(Engine::Random::Value());
}

void ScoreView::Update() {
  if (Engine::Time::time() - updateTime < 2) return;
  scoreImagePresenter.SelectImageByPercentage(Engine::Random::Value());
  updateTime = Engine::Time::time();
}

}  // namespace VazDashboard
