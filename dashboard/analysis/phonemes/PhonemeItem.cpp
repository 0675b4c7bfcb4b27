/*
 * Fills a tile from its phoneme model and keeps the tile's highlight in step with the information
 * popup. Show subscribes to the tile's click and to the popup's close event. A click highlights
 * the tile, places and fills the popup and then runs the navigation callback; the close event
 * takes the highlight away. Both handlers capture the presenter, so Hide and the destructor hand
 * the subscription ids back.
 */
#include "dashboard/analysis/phonemes/PhonemeItem.h"

#include <algorithm>

#include "dashboard/data/configuration/PhonemeConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- tile ----

PhonemeItemPresenter::PhonemeItemPresenter(
    IPhonemeItemView* view,
    std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter> information,
    std::function<void()> navigateToInformation)
    : BasePresenter(view),
      information(std::move(information)),
      navigateToInformation(std::move(navigateToInformation)) {}

// The popup presenter is held by shared pointer and may outlive this tile, so a close handler left
// behind would call into a destroyed object.
PhonemeItemPresenter::~PhonemeItemPresenter() { Unsubscribe(); }

// The two ratios are stored before the view is checked, so their getters work without a view. A
// null model returns early and leaves the earlier ratios and the drawn tile as they were.
void PhonemeItemPresenter::SetModel(PhonemeModelPtr phoneme) {
  model = std::move(phoneme);
  if (!model) return;
  correctPercentage = model->Strength;
  incorrectPercentage = model->Weakness;
  auto* view = TypedView();
  if (!model->Phoneme() || !view) return;
  const auto& graphemes = model->Phoneme()->RepresentativeGraphemes();
  // Calling front() on an empty list is undefined, so a phoneme without graphemes shows an empty
  // symbol.
  view->SetPhonemeSymbol(graphemes.empty() ? std::string() : graphemes.front());
  view->SetCorrectPercentage(correctPercentage);
  view->SetIncorrectPercentage(incorrectPercentage);
  view->SetUnderlined(model->Phoneme()->UnderlineGrapheme());
}

void PhonemeItemPresenter::StrengthsToggleAction(bool isOn) {
  if (auto* view = TypedView()) view->StrengthsToggleAction(isOn);
}

void PhonemeItemPresenter::SetBlockBackgroudSize(float width, float height) {
  if (information) information->SetBlockBackgroundSize(width, height);
}

void PhonemeItemPresenter::OpenInformation() {
  auto* view = TypedView();
  if (!model || !view) return;
  view->SetHighlighted(true);
  if (information) {
    information->PositionPopup(view->WorldPosition());
    information->PresentPhoneme(model, view->IconObject());
  }
  if (navigateToInformation) navigateToInformation();
}

// Unsubscribing first matters when Show runs twice: otherwise the first ids would be overwritten
// and one tap would open the popup twice.
void PhonemeItemPresenter::Show() {
  BasePresenter::Show();
  Unsubscribe();  // at most once
  if (auto* view = TypedView()) clickSubscription = view->AddOnClick([this] { OpenInformation(); });
  if (information)
    closeSubscription = information->AddOnClose([this] {
      if (auto* shown = TypedView()) shown->SetHighlighted(false);
    });
}

void PhonemeItemPresenter::Hide() {
  BasePresenter::Hide();
  if (clickSubscription)
    if (auto* view = TypedView()) view->RemoveOnClick(*clickSubscription);
  clickSubscription.reset();
  if (auto* view = TypedView()) view->SetHighlighted(false);
  // The close subscription is still in place here, so a close event raised by hiding the popup
  // finds its handler; it would only clear the highlight again.
  if (information) information->Hide();
  if (closeSubscription && information) information->RemoveOnClose(*closeSubscription);
  closeSubscription.reset();
}

void PhonemeItemPresenter::Unsubscribe() {
  if (clickSubscription)
    if (auto* view = TypedView()) view->RemoveOnClick(*clickSubscription);
  if (closeSubscription && information) information->RemoveOnClose(*closeSubscription);
  clickSubscription.reset();
  closeSubscription.reset();
}

Engine::Vector3 PhonemeItemView::WorldPosition() const { return transform()->position(); }

void PhonemeItemView::SetPhonemeSymbol(const std::string& text) {
  if (symbolText) symbolText->SetText(text);
}

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// The value becomes the bar's vertical scale, with the other axes kept. It is not clamped, so
// callers pass a fraction from 0 to 1.
void SetBar(Engine::RectTransform* bar, Engine::Image* image, float value, Engine::Color upper,
            Engine::Color under) {
  if (bar) {
    auto scale = bar->localScale();
    scale.y = value;
    bar->SetLocalScale(scale);
  }
  // Exactly half counts as upper: 0.5 gets the upper colour, 0.49 the under colour.
  if (image) image->SetColor(value < 0.5f ? under : upper);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void PhonemeItemView::SetCorrectPercentage(float value) {
  SetBar(correctBarTransform, correctBarImage, value, unpperFiftyPercentColorStrengths,
         underFiftyPercentColor);
}

void PhonemeItemView::SetIncorrectPercentage(float value) {
  SetBar(incorrectBarTransform, incorrectBarImage, value, unpperFiftyPercentColorWeaknesses,
         underFiftyPercentColor);
}

void PhonemeItemView::StrengthsToggleAction(bool isOn) {
  if (incorrectBarTransform) incorrectBarTransform->gameObject()->SetActive(isOn);
  if (correctBarTransform) correctBarTransform->gameObject()->SetActive(!isOn);
}

// The flag is stored before the image is checked, so Highlighted() is right even for a tile
// without a selection image.
void PhonemeItemView::SetHighlighted(bool value) {
  highlighted = value;
  if (!selectionImage) return;
  selectionImage->SetSprite(value ? selectedSprite : deselectedSprite);
  // Without a deselected picture the selection shows only while highlighted.
  selectionImage->SetEnabled(value || deselectedSprite != nullptr);
}

void PhonemeItemView::SetUnderlined(bool underlined) {
  if (underline) underline->SetActive(underlined);
}

void PhonemeItemView::Awake() {
  if (phonemeButton) phonemeButton->onClick.AddListener([this] { clicked.Raise(); });
  SetHighlighted(false);
}

}  // namespace VazDashboard
