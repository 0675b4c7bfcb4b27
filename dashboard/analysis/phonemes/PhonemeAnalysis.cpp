/*
 * Fetches the phoneme statistics of the current profile and lays them out as a sorted row of
 * pooled tiles. Data runs from Request through Render, which rebuilds the models, to
 * RenderInOrder, which sorts them and borrows a tile for each; a flip of the toggle enters at the
 * last step and needs no new request. Borrowed tiles go back to the pool before each new layout,
 * on Hide and when the view is destroyed. The view half places the tiles, pages the row and
 * switches the colours and labels.
 */
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"

#include <algorithm>

#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/core/TaskExtensions.h"
#include "engine/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

namespace Stats = Repository::PhonemeStatistics;

// ---- page ----

PhonemeAnalysisPresenter::PhonemeAnalysisPresenter(
    IPhonemeAnalysisView* view, ProfileIDValue profileID,
    std::shared_ptr<Stats::IPhonemeStatisticsRepository> phonemes,
    std::shared_ptr<IPool<PhonemeItemPresenter>> itemPool)
    : BasePresenter(view),
      profileID(std::move(profileID)),
      repository(std::move(phonemes)),
      itemPool(std::move(itemPool)) {}

// The profile value holds a handler that points at this object, so it has to be removed before the
// object goes.
PhonemeAnalysisPresenter::~PhonemeAnalysisPresenter() { Unsubscribe(true); }

void PhonemeAnalysisPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // Brings the labels and colours in line with the remembered order before any data arrives.
  if (view) view->StrengthsToggleAction(orderByIncorrect);
  Request(profileID ? profileID->Value() : std::string());
  // Tracked apart from the view's ids, because this subscription outlives a destroyed view and
  // must not be added twice when Show runs again.
  if (profileID && !profileSubscribed) {
    profileID->AddValueChanged({this, &PhonemeAnalysisPresenter::Profile_Changed});
    profileSubscribed = true;
  }
  if (view && !toggleSubscription)
    toggleSubscription = view->AddOnToggleClick([this](bool isOn) {
      // Stored first, since RenderInOrder reads the member to choose its sort key.
      orderByIncorrect = isOn;
      if (auto* shown = TypedView()) shown->StrengthsToggleAction(isOn);
      RenderInOrder();
    });
  if (view && !buttonSubscription)
    buttonSubscription = view->AddOnButtonClick([this](bool moveRight) {
      if (auto* shown = TypedView()) shown->LeftRightButtonAction(moveRight);
    });
}

void PhonemeAnalysisPresenter::Hide() {
  BasePresenter::Hide();
  ReturnAll();
  Unsubscribe(true);
}

// The ids are only forgotten here, with no Remove calls, as the view that issued them is going
// away. The profile subscription stays until Hide or the destructor.
void PhonemeAnalysisPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  ReturnAll();
  toggleSubscription.reset();
  buttonSubscription.reset();
}

void PhonemeAnalysisPresenter::Unsubscribe(bool profileToo) {
  // This handler has no id: it is found again by the same pair of object and method that Show
  // added.
  if (profileToo && profileSubscribed && profileID)
    profileID->RemoveValueChanged({this, &PhonemeAnalysisPresenter::Profile_Changed});
  if (profileToo) profileSubscribed = false;
  if (auto* view = TypedView()) {
    if (toggleSubscription) view->RemoveOnToggleClick(*toggleSubscription);
    if (buttonSubscription) view->RemoveOnButtonClick(*buttonSubscription);
  }
  toggleSubscription.reset();
  buttonSubscription.reset();
}

void PhonemeAnalysisPresenter::Request(const std::string& profile) {
  if (!repository) return;
  // The callback holds a plain this, so it also carries a weak copy of the lifetime token. Once
  // the presenter is destroyed the token has expired and the answer is ignored.
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(ThenOnMainThread(repository->GetAsync(profile, false),
                                [this, alive](const Stats::Statistics& statistics) {
                                  if (!alive.expired()) Render(statistics);
                                }));
}

void PhonemeAnalysisPresenter::Render(const Stats::Statistics& statistics) {
  // Null statistics leave the list empty, which gives an empty row and not the previous profile's
  // tiles.
  phonemes.clear();
  if (statistics)
    for (const auto& phoneme : statistics->Phonemes)
      phonemes.push_back(std::make_shared<Model::PhonemeModel>(phoneme));
  RenderInOrder();
}

void PhonemeAnalysisPresenter::RenderInOrder() {
  ReturnAll();
  const bool byWeakness = orderByIncorrect;
  // Highest value first. Equal values keep the order they had, so strengths A 3, B 5, C 3 become
  // B, A, C. The list is sorted in place, so after a toggle, ties follow the previous order.
  std::stable_sort(phonemes.begin(), phonemes.end(),
                   [byWeakness](const PhonemeModelPtr& a, const PhonemeModelPtr& b) {
                     return byWeakness ? a->Weakness > b->Weakness : a->Strength > b->Strength;
                   });
  std::vector<IPhonemeItemView*> views;
  for (const auto& phoneme : phonemes) {
    if (!itemPool) break;
    auto tile = itemPool->Borrow();
    tile->SetModel(phoneme);
    tile->StrengthsToggleAction(orderByIncorrect);
    tile->Show();
    phonemeItems.push_back(tile);
    views.push_back(tile->TypedView());
  }
  auto* view = TypedView();
  if (!view) return;
  view->PlacePhonemeItems(views);
  // The size goes to the first tile only; the check is needed because front() on an empty vector
  // is undefined.
  if (!phonemeItems.empty())
    phonemeItems.front()->SetBlockBackgroudSize(view->BlockBackgroundSizeX(), view->BlockBackgroundSizeY());
}

void PhonemeAnalysisPresenter::ReturnAll() {
  for (auto& tile : phonemeItems)
    if (itemPool) itemPool->Return(tile);
  phonemeItems.clear();
}

// ---- views ----

float PhonemeAnalysisView::BlockBackgroundSizeX() const { return blockBg ? blockBg->rect().width : 0; }

float PhonemeAnalysisView::BlockBackgroundSizeY() const { return blockBg ? blockBg->rect().height : 0; }

void PhonemeAnalysisView::PlacePhonemeItems(const std::vector<IPhonemeItemView*>& items) {
  auto* content = phonemeItemScroll ? phonemeItemScroll->content.Get() : nullptr;
  // Without a scroll content the tiles hang directly under the page. A null entry, from a tile
  // without a view, is skipped.
  for (auto* item : items)
    if (item) item->SetParent(content ? static_cast<Engine::Transform*>(content) : transform());
  if (!content) return;
  // Back to the start of the row, so the top of the new order is in view; the height is kept.
  // Stopping the movement keeps leftover scrolling from carrying the row off again.
  content->SetLocalPosition({0, content->localPosition().y, 0});
  phonemeItemScroll->StopMovement();
}

// On means the weaknesses are shown, off the strengths; labels, text and both colours must switch
// together.
void PhonemeAnalysisView::StrengthsToggleAction(bool isOn) {
  if (onLabel) onLabel->SetActive(isOn);
  if (offLabel) offLabel->SetActive(!isOn);
  if (proficientText) {
    proficientText->SetText(Localization::Localization::LT(isOn ? weaknessText : strengthText));
    proficientText->SetColor(isOn ? colorProficientWeaknesses : colorProficientStrengths);
  }
  if (secondBg) secondBg->SetColor(isOn ? colorBgWeaknesses : colorBgStrengths);
}

void PhonemeAnalysisView::LeftRightButtonAction(bool moveRight) {
  auto* content = phonemeItemScroll ? phonemeItemScroll->content.Get() : nullptr;
  if (!content || !phonemeItemViewport) return;
  const float width = phonemeItemViewport->rect().width;
  auto at = content->localPosition();
  // The content moves against the button's direction. With a viewport 300 wide and the content at
  // -300, right gives -600 and left gives 0.
  at.x += moveRight ? -width : width;
  content->SetLocalPosition(at);
  phonemeItemScroll->StopMovement();
}

void PhonemeAnalysisView::Awake() {
  if (strengthsToggle)
    strengthsToggle->onValueChanged.AddListener([this](bool isOn) { toggleClicked.Invoke(isOn); });
  if (leftButton) leftButton->onClick.AddListener([this] { buttonClicked.Invoke(false); });
  if (rightButton) rightButton->onClick.AddListener([this] { buttonClicked.Invoke(true); });
}

}  // namespace VazDashboard
