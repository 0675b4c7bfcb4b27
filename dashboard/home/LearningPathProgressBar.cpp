/*
 * Turns a program's progress into a share, then draws it as a bar that grows towards that share.
 * The presenter computes the share and passes it to the view with the program's name, skill,
 * picture and color. The view stores it as the target, and Update moves the drawn share towards it
 * frame by frame. Clicks go the other way: button, view event, presenter event, which adds the
 * program.
 */
#include "dashboard/home/LearningPathProgressBar.h"

#include <cmath>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/Percent.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

std::shared_ptr<Engine::Sprite> Borrowed(Engine::Sprite* sprite) {
  // The aliasing constructor with an empty owner gives a pointer that never deletes the sprite, so
  // whoever owns the sprite must keep it alive while the image uses it.
  return std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), sprite);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

LearningPathProgressBarPresenter::LearningPathProgressBarPresenter(
    ILearningPathProgressBarView* view, std::shared_ptr<Configuration::ProgramConfig> programConfig)
    : BasePresenter(view),
      programConfig(std::move(programConfig)),
      model(*Model::ProgramProgressModel::Empty()) {}

LearningPathProgressBarPresenter::~LearningPathProgressBarPresenter() {
  if (subscribed)
    if (auto* view = TypedView()) view->RemoveClicked(viewClickedID);
}

std::string LearningPathProgressBarPresenter::ProgramID() const {
  // Falls back to an empty string when there is no config or it has no ID.
  return programConfig && programConfig->ID() ? *programConfig->ID() : std::string();
}

void LearningPathProgressBarPresenter::SetModel(const Model::ProgramProgressModel& value) {
  model = value;
  // 3 of 8 activities give 0.375. A count below 1 gives 0, which avoids dividing by zero.
  const float share = model.ActivityCount >= 1 ? static_cast<float>(model.CompletedActivityCount) /
                                                     static_cast<float>(model.ActivityCount)
                                               : 0.0f;
  auto* view = TypedView();
  // The model is already stored here, so Model() is up to date even when nothing can be drawn.
  if (!view || !programConfig) return;
  const std::string& key = programConfig->SkillCategory();
  // An empty key is not looked up; the skill label is simply cleared.
  const std::string skill = key.empty() ? std::string() : Localization::Localization::LT(key);
  view->RenderValues(programConfig->LevelName(), skill, share, programConfig->Sprite(),
                     programConfig->Color());
}

void LearningPathProgressBarPresenter::Show() {
  BasePresenter::Show();
  // Showing twice must not add a second listener, or one tap would be reported twice.
  if (subscribed) return;
  subscribed = true;
  if (auto* view = TypedView()) viewClickedID = view->AddClicked([this] { clicked.Invoke(programConfig); });
}

void LearningPathProgressBarPresenter::Hide() {
  BasePresenter::Hide();
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) view->RemoveClicked(viewClickedID);
}

void LearningPathProgressBarView::RenderValues(const std::string& programName,
                                               const std::string& skillCategory, float completion,
                                               Engine::Sprite* programSprite, Engine::Color programColor) {
  if (programLabel) {
    programLabel->SetText(programName);
    programLabel->SetBgColor(programColor);
  }
  if (skillCategoryLabel) skillCategoryLabel->SetText(skillCategory);
  if (programImage) {
    programImage->SetSprite(Borrowed(programSprite));
    // No picture: nothing, rather than a plain square.
    programImage->SetEnabled(programSprite != nullptr);
  }
  const int percent = Percent::Floored(completion);
  // Below one whole percent the number and arrow take the neutral color, while the fill keeps the
  // program's color.
  const Engine::Color markColor = percent < 1 ? noProgressColor : programColor;
  if (completionPercentLabel) {
    completionPercentLabel->SetText(Engine::Format("{0}%", percent));
    completionPercentLabel->SetColor(markColor);
  }
  if (arrowGraphic) arrowGraphic->SetColor(markColor);
  if (fillGraphic) fillGraphic->SetColor(programColor);
  // Only the target changes. The bar is redrawn at its present share, so new values continue the
  // movement instead of jumping.
  desiredFilledPercentage = completion;
  RenderFillPercentage(currentFilledPercentage);
}

Engine::RectTransform* LearningPathProgressBarView::FillRectParent() {
  // Looked up on first need and then kept, since RenderValues may come before Start. It stays
  // unset if the parent is not a RectTransform.
  if (!fillRectParent && fillRt)
    fillRectParent =
        Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(fillRt->parent()));
  return fillRectParent.Get();
}

void LearningPathProgressBarView::RenderFillPercentage(float share) {
  auto* parent = FillRectParent();
  if (!parent) return;
  const float h = parent->rect().height;
  if (fillRt) fillRt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h * share);
  if (arrowRt) {
    const Engine::Vector2 at = arrowRt->anchoredPosition();
    // The arrow's height is measured from the parent's pivot. With a height of 200, a share of
    // 0.25 and a pivot of 0.5 it lands at 50 - 100 = -50.
    arrowRt->SetAnchoredPosition({at.x, h * share - h * parent->pivot().y});
  }
}

void LearningPathProgressBarView::Start() {
  FillRectParent();
  // Keeps the button from getting a second listener if Start runs again.
  if (wired) return;
  wired = true;
  if (button) button->onClick.AddListener([this] { clickedEvent.Invoke(); });
}

// Each time the bar appears it fills again from the bottom.
void LearningPathProgressBarView::OnEnable() {
  currentFilledPercentage = 0;
  RenderFillPercentage(0);
}

void LearningPathProgressBarView::Update() {
  // Once the target is reached nothing is laid out again until it changes or the bar is
  // re-enabled.
  if (std::fabs(desiredFilledPercentage - currentFilledPercentage) <= Engine::Mathf::Epsilon) return;
  const float step = fillInterpolationSpeed * Engine::Time::deltaTime();
  const float delta = desiredFilledPercentage - currentFilledPercentage;
  // The last step lands exactly on the target instead of swinging around it. At speed 2 and 0.016
  // s per frame a step is 0.032, so filling to 0.5 takes 16 frames.
  currentFilledPercentage = std::fabs(delta) <= step ? desiredFilledPercentage
                                                     : currentFilledPercentage + (delta > 0 ? step : -step);
  RenderFillPercentage(currentFilledPercentage);
}

}  // namespace VazDashboard
