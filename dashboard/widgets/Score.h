#pragma once
// A score shown as one of a row of images, chosen by the score from 0 to 1; until one is set it
// cycles through them at random.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/IndexedImage.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard {

class IScoreView : public virtual IView {
 public:
  virtual void SetScore(float score) = 0;
};

class ScorePresenter : public BasePresenter<IScoreView> {
 public:
  explicit ScorePresenter(IScoreView* view) : BasePresenter(view) {}
  float Score() const { return score; }
  void SetScore(float value);

 private:
  float score = 0;
};

// Until a score is set it shows a random image, a new one every two seconds.
class ScoreView : public BaseView, public IScoreView {
  DASHBOARD_PRESENTER_TYPE(ScorePresenter)
 public:
  Engine::Ref<IndexedImageView> scoreImageView;
  float updateTime = 0;
  void SetScore(float score) override { scoreImagePresenter.SelectImageByPercentage(score); }
  const IndexedImagePresenter& ImagePresenter() const { return scoreImagePresenter; }

 protected:
  void Awake() override { scoreImagePresenter.View = scoreImageView; }
  void Start() override;
  void Update() override;

 private:
  IndexedImagePresenter scoreImagePresenter;
};

}  // namespace VazDashboard
