/*
 * Declares the bar as two interfaces with one presenter and one view, so the learning path deals
 * only with the presenter interface. SetModel pushes values down to the view, and the view's click
 * event is forwarded upward with the program attached. Both click events hand out integer ids, and
 * a listener is removed by the id it was given. The view separates the share it aims for from the
 * share it is drawing.
 */
#pragma once
// One bar of the learning path on the overall progress page: a program's name, skill, icon and
// the share of its activities done, filling as it shows; a tap opens the program's milestones.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

using ProgramConfigAction = std::function<void(std::shared_ptr<Configuration::ProgramConfig>)>;

class ILearningPathProgressBarView : public virtual IView {
 public:
  // The returned id is the only handle for RemoveClicked, so the caller must keep it.
  virtual int AddClicked(std::function<void()> handler) = 0;
  virtual void RemoveClicked(int id) = 0;
  // completion is a share where 1 means a full bar, not a percentage. programSprite may be null,
  // which hides the picture.
  virtual void RenderValues(const std::string& programName, const std::string& skillCategory,
                            float completion, Engine::Sprite* programSprite, Engine::Color programColor) = 0;
};

class ILearningPathProgressBarPresenter : public virtual IPresenter {
 public:
  // Unlike the view's event, this one passes the clicked program to the handler.
  virtual int AddClicked(ProgramConfigAction handler) = 0;
  virtual void RemoveClicked(int id) = 0;
  virtual const Model::ProgramProgressModel& Model() const = 0;
  virtual std::string ProgramID() const = 0;
  // Takes a copy, so the caller's model needn't outlive the call.
  virtual void SetModel(const Model::ProgramProgressModel& model) = 0;
};

class LearningPathProgressBarPresenter : public BasePresenter<ILearningPathProgressBarView>,
                                         public ILearningPathProgressBarPresenter {
 public:
  LearningPathProgressBarPresenter(ILearningPathProgressBarView* view,
                                   std::shared_ptr<Configuration::ProgramConfig> programConfig);
  ~LearningPathProgressBarPresenter() override;
  int AddClicked(ProgramConfigAction handler) override { return clicked.AddListener(std::move(handler)); }
  void RemoveClicked(int id) override { clicked.RemoveListener(id); }
  const Model::ProgramProgressModel& Model() const override { return model; }
  std::string ProgramID() const override;
  void SetModel(const Model::ProgramProgressModel& value) override;
  void Show() override;
  void Hide() override;

 private:
  // Handed to click listeners as it is, and the source of ProgramID(). Without it SetModel stores
  // the model but draws nothing.
  std::shared_ptr<Configuration::ProgramConfig> programConfig;
  Engine::UIEvent<std::shared_ptr<Configuration::ProgramConfig>> clicked;
  // Starts as a copy of the empty model, so Model() is valid before the first SetModel.
  Model::ProgramProgressModel model;
  // Id of the listener on the view, meaningful only while subscribed is true.
  int viewClickedID = -1;
  bool subscribed = false;
};

class LearningPathProgressBarView : public BaseView, public ILearningPathProgressBarView {
  DASHBOARD_PRESENTER_TYPE(LearningPathProgressBarPresenter)
 public:
  // Each of these scene references is tested before use, so a bar may leave some of them out.
  Engine::Ref<Engine::Text> completionPercentLabel, skillCategoryLabel;
  Engine::Ref<DynamicBgColorLabel> programLabel;
  Engine::Ref<Engine::Image> programImage;
  // The fill is sized, and the arrow moved, relative to the parent of fillRt; without fillRt
  // neither changes.
  Engine::Ref<Engine::RectTransform> fillRt, arrowRt;
  Engine::Ref<Engine::Graphic> fillGraphic, arrowGraphic;
  Engine::Ref<Engine::Button> button;
  Engine::Color noProgressColor{0.5f, 0.5f, 0.5f, 1};
  // Shares per second: at 2 a bar goes from empty to full in half a second.
  float fillInterpolationSpeed = 2;

  int AddClicked(std::function<void()> handler) override {
    return clickedEvent.AddListener(std::move(handler));
  }
  void RemoveClicked(int id) override { clickedEvent.RemoveListener(id); }
  void RenderValues(const std::string& programName, const std::string& skillCategory, float completion,
                    Engine::Sprite* programSprite, Engine::Color programColor) override;
  // Draws a share at once without touching the current or desired value, so a later Update can
  // draw over it.
  void RenderFillPercentage(float share);
  float CurrentFilledPercentage() const { return currentFilledPercentage; }
  float DesiredFilledPercentage() const { return desiredFilledPercentage; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::RectTransform* FillRectParent();
  Engine::UIEvent<> clickedEvent;
  // Update moves current towards desired. OnEnable resets only current, which is what makes the
  // bar fill again.
  float currentFilledPercentage = 0, desiredFilledPercentage = 0;
  // Cache for FillRectParent(), which should be used instead of reading this directly.
  Engine::Ref<Engine::RectTransform> fillRectParent;
  // Set once Start has hooked the button; it is never cleared.
  bool wired = false;
};

}  // namespace VazDashboard
