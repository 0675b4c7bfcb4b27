/*
 * Drives labels, running counters, a fading image set, a score display and an unread dot.
 * Presenters store the latest value and pass it to their view. The counters and the image view
 * only record a target in their setters and move towards it in Update, scaled by the frame time,
 * so the screen follows over later frames. The score view goes through an image presenter, which
 * turns a fraction into an index for the fading view.
 */
#include "dashboard/widgets/Labels.h"

#include <algorithm>
#include <cmath>

#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

float RoundHalfEven(float value) { return std::nearbyint(value); }

void LabelPresenter::SetText(const std::string& value) {
  // The skip also keeps a repeated number from a counting view, which would recompute its speed
  // from the remaining distance and stretch the count.
  if (value == text) return;
  text = value;
  if (auto* view = TypedView()) view->SetText(text);
}

void LabelPresenter::SetSelected(bool value) {
  selected = value;
  if (auto* view = TypedView()) view->SetSelected(value);
}

void LabelPresenter::SetClickListener(std::function<void()> action) {
  if (auto* view = TypedView()) view->SetClickListener(std::move(action));
}

void LabelPresenter::SetSelectedListener(std::function<void(bool)> listener) {
  if (auto* view = TypedView()) view->SetSelectedListener(std::move(listener));
}

void LabelPresenter::SetAnchorY(float y) {
  if (auto* view = TypedView()) view->SetAnchorY(y);
}

void LabelView::Awake() {
  if (button)
    button->onClick.AddListener([this] {
      if (onClick) onClick();
    });
  if (toggle)
    toggle->onValueChanged.AddListener([this](bool on) {
      // The toggle has already changed, but the colours and the bar have not; the call sets the
      // toggle without notifying, so it does not loop.
      SetSelected(on);
      if (on && onClick) onClick();
    });
}

void LabelView::ShowText(const std::string& text) {
  if (label) label->SetText(text);
}

void LabelView::SetText(const std::string& text) { ShowText(text); }

void LabelView::SetSelected(bool selected) {
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
  SetColor(selected ? labelSelectedColor : labelDeselectedColor);
  if (background) background->SetColor(selected ? backgroundSelectedColor : backgrounDeselectedColor);
  if (selectedBar) selectedBar->SetActive(selected);
}

void LabelView::SetFontSize(int size) {
  if (label) label->SetFontSize(size);
}

void LabelView::SetColor(Engine::Color color) {
  if (foregroundGraphic)
    foregroundGraphic->SetColor(color);
  else if (label)
    label->SetColor(color);
}

void LabelView::SetSelectedListener(std::function<void(bool)> listener) {
  if (!toggle) throw Engine::InvalidOperationException("The label has no toggle");
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener([listener = std::move(listener)](bool on) {
    if (listener) listener(on);
  });
}

void NumberLabelView::SetText(const std::string& text) {
  auto number = Engine::TryParseFloat(text);
  if (!number) {
    ShowText(text);
    return;
  }
  desiredNumber = *number;
  // Speed is distance over time, so a change takes about valueUpdateTime whatever its size: 0 to
  // 10 in 1 second runs at 10 per second. A number arriving mid-count continues from the value
  // reached so far.
  numberUpdateSpeed = std::fabs(desiredNumber - currentNumber) / valueUpdateTime;
}

void NumberLabelView::Update() {
  // At rest nothing is redrawn, so a non-numeric text shown then stays.
  if (desiredNumber == currentNumber) return;
  currentNumber =
      Engine::Mathf::MoveTowards(currentNumber, desiredNumber, numberUpdateSpeed * Engine::Time::deltaTime());
  Render();
}

void NumberLabelView::Render() {
  ShowText(std::to_string(static_cast<long long>(RoundHalfEven(currentNumber))));
}

void TimeLabelView::SetText(const std::string& text) {
  auto minutes = Engine::TryParseFloat(text);
  if (!minutes) {
    ShowText(text);
    return;
  }
  float m = *minutes;
  // For 150.4 the hours are floor(2.51) = 2 and the minutes 150 mod 60 = 30. With displayHours off
  // the minutes keep the whole total, so 125 stays 125; the flag must therefore be set before the
  // text.
  desiredHours = std::floor(m / 60);
  hoursUpdateSpeed = std::fabs(desiredHours - currentHours) / valueUpdateTime;
  float n = RoundHalfEven(m);
  desiredMinutes = displayHours ? std::fmod(n, 60.0f) : n;
  minutesUpdateSpeed = std::fabs(desiredMinutes - currentMinutes) / valueUpdateTime;
}

// Hours and minutes run as two counters with their own speeds, so they arrive at about the same
// time, and the values passed on the way are not a clock running.
void TimeLabelView::Update() {
  bool moved = false;
  float dt = Engine::Time::deltaTime();
  if (currentHours != desiredHours) {
    currentHours = Engine::Mathf::MoveTowards(currentHours, desiredHours, hoursUpdateSpeed * dt);
    moved = true;
  }
  if (currentMinutes != desiredMinutes) {
    currentMinutes = Engine::Mathf::MoveTowards(currentMinutes, desiredMinutes, minutesUpdateSpeed * dt);
    moved = true;
  }
  if (moved) Render();
}

std::string TimeLabelView::Format(bool displayHours, float hours, float minutes) {
  auto h = static_cast<long long>(RoundHalfEven(hours));
  auto mm = static_cast<long long>(RoundHalfEven(minutes));
  const std::string hourUnit = Localization::Localization::LT("H");
  const std::string minuteUnit = Localization::Localization::LT("M");
  // The form is chosen on the rounded values: under one hour only minutes show, and minutes are
  // dropped when they are zero or the hours reach 100, so 6000 minutes shows 100 hours alone.
  if (!displayHours || h < 1) return std::to_string(mm) + minuteUnit;
  if (h >= 100 || mm < 1) return std::to_string(h) + hourUnit;
  return std::to_string(h) + hourUnit + " " + std::to_string(mm) + minuteUnit;
}

void TimeLabelView::Render() { ShowText(Format(displayHours, currentHours, currentMinutes)); }

void IndexedImagePresenter::SelectImageByIndex(int index) {
  int count = View ? View->ImageCount() : 0;
  imageIndex = std::clamp(index, -1, count);
  if (View) View->SetImageIndex(index);
}

void IndexedImagePresenter::SelectImageByPercentage(float fraction) {
  if (!View) return;
  if (int count = View->ImageCount(); count > 0) {
    float step = 1.0f / static_cast<float>(count);
    // With 5 images the step is 0.2: 0.5 gives floor(2.5) = 2, while 1.0 gives 5 and is clamped to
    // the last index, 4. With no images the earlier index is kept.
    imageIndex = std::clamp(static_cast<int>(std::floor(fraction / step)), 0, count - 1);
  }
  View->SetImageIndex(imageIndex);
}

void IndexedImageView::Awake() {
  // Both lists take their length from the images present now, so the images must be assigned
  // before Awake; Apply then starts them all transparent.
  currentAlpha.assign(images.size(), 0.0f);
  desiredAlpha.assign(images.size(), 0.0f);
  Apply();
}

void IndexedImageView::SetImageIndex(int index) {
  // An index that matches no image, such as -1, sets every target to 0 and fades them all out.
  for (std::size_t i = 0; i < desiredAlpha.size(); ++i)
    desiredAlpha[i] = static_cast<int>(i) == index ? 1.0f : 0.0f;
}

void IndexedImageView::Update() {
  float step = imageFadeSpeed * Engine::Time::deltaTime();
  for (std::size_t i = 0; i < currentAlpha.size(); ++i)
    currentAlpha[i] = Engine::Mathf::MoveTowards(currentAlpha[i], desiredAlpha[i], step);
  Apply();
}

void IndexedImageView::Apply() {
  for (std::size_t i = 0; i < images.size() && i < currentAlpha.size(); ++i) {
    // An empty slot is skipped but still counts as an index.
    if (!images[i]) continue;
    auto c = images[i]->color();
    c.a = currentAlpha[i];
    images[i]->SetColor(c);
  }
}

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

void UnreadIndicatorPresenter::Refresh(const Model::ProgramProgressModel& programProgress) {
  // Without a service the dot is hidden.
  Visible = unreadContentService && unreadContentService->IsUnread(programProgress);
  if (auto* view = TypedView()) {
    if (Visible)
      view->Show();
    else
      view->Hide();
  }
}

void UnreadIndicatorPresenter::SetAsLatest(const Model::ProgramProgressModel& programProgress) {
  // Only the service is told; the dot keeps its state until the next Refresh.
  if (unreadContentService) unreadContentService->SetAsLatest(programProgress);
}

}  // namespace VazDashboard
