/*
 * Lays out the handwriting items of the configured activities as one list of tiles, loads the
 * profile's writing scores for them, and narrows the tiles by period and category. Show builds the
 * tiles first and then starts the score load, because the load walks the activity list that the
 * build leaves behind. Scores arrive later on the main thread and collect in writingScores, which
 * the period filter reads. A cancellation source, replaced on each Show, ties a running load to
 * the showing that started it. The view half only parents tiles and the filter, toggles the empty
 * message and reports being disabled.
 */
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"

#include <algorithm>

#include "core/logging/Logging.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

// ---- Portfolio ----

HandwritingPortfolioPresenter::HandwritingPortfolioPresenter(
    IHandwritingPortfolioView* view,
    std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photoService,
    std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPresenterPool,
    std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry,
    GalleryAction displayGalleryForHandwritingActivityItem,
    std::shared_ptr<HandwritingPortfolioFilterPresenter> filter, ProfileIDValue selectedProfileID)
    : BasePresenter(view),
      photoService(std::move(photoService)),
      handwritingConfigRegistry(std::move(handwritingConfigRegistry)),
      displayGalleryForHandwritingActivityItem(std::move(displayGalleryForHandwritingActivityItem)),
      filter(std::move(filter)),
      itemPresenterPool(std::move(itemPresenterPool)),
      selectedProfileID(std::move(selectedProfileID)) {
  // The parameter named filter was moved from in the initializer list and is now empty, so the
  // member has to be reached through this.
  if (view && this->filter) view->PlaceFilter(this->filter->TypedView());
}

HandwritingPortfolioPresenter::~HandwritingPortfolioPresenter() {
  // The filter's value events and the view hold handlers that point at this object, so they have
  // to go before it does.
  Unsubscribe();
  Dispose();
}

void HandwritingPortfolioPresenter::Dispose() {
  if (cts) cts->Cancel();
}

void HandwritingPortfolioPresenter::Show() {
  BasePresenter::Show();
  if (filter) filter->Show();
  if (handwritingConfigRegistry) PresentHandwritingActivities(handwritingConfigRegistry->Activities());
  // The source must be renewed before CheckingWritingScores, which takes its token from it.
  // Cancelling the old one first ends the load of an earlier Show.
  if (cts) cts->Cancel();
  cts = std::make_shared<Engine::CancellationTokenSource>();
  CheckingWritingScores();
  auto* view = TypedView();
  if (view) view->ShowEmptyStateMessage(false);
  // Guards against a second Show without a Hide, which would otherwise register the handlers twice
  // and filter twice per change.
  if (filter && !subscribed) {
    filter->Period()->ValueChanged().Subscribe({this, &HandwritingPortfolioPresenter::Period_ValueChanged});
    filter->Category()->ValueChanged().Subscribe(
        {this, &HandwritingPortfolioPresenter::Category_ValueChanged});
    subscribed = true;
  }
  if (view && !disabledSubscription) {
    // The handler reads cts when the event is raised, so it cancels the current load even if a
    // later Show has replaced the source since registration.
    disabledSubscription = view->AddOnDisabled([this] {
      if (cts) cts->Cancel();
    });
  }
}

void HandwritingPortfolioPresenter::Hide() {
  // The disabled handler is still registered during this call, so a disable raised while hiding
  // still cancels the score load.
  BasePresenter::Hide();
  Unsubscribe();
}

void HandwritingPortfolioPresenter::Unsubscribe() {
  if (filter && subscribed) {
    filter->Period()->ValueChanged().Unsubscribe({this, &HandwritingPortfolioPresenter::Period_ValueChanged});
    filter->Category()->ValueChanged().Unsubscribe(
        {this, &HandwritingPortfolioPresenter::Category_ValueChanged});
  }
  subscribed = false;
  if (disabledSubscription) {
    if (auto* view = TypedView()) view->RemoveOnDisabled(*disabledSubscription);
    // Clearing the id lets the next Show register again, even when the view was already gone and
    // nothing could be removed.
    disabledSubscription.reset();
  }
}

void HandwritingPortfolioPresenter::Period_ValueChanged(Engine::TimeSpan) { FilterItems(); }

void HandwritingPortfolioPresenter::Category_ValueChanged(const std::optional<std::string>&) {
  FilterItems();
}

// Linear search by item id that gives the first match, or nothing for an unknown id. While the
// list is being built it also serves as the duplicate check.
std::optional<std::string> HandwritingPortfolioPresenter::ActivityOf(const std::string& itemID) const {
  for (const auto& [item, activity] : handwritingConfigDic)
    if (item->id && *item->id == itemID) return activity;
  return std::nullopt;
}

void HandwritingPortfolioPresenter::PresentHandwritingActivities(
    const std::vector<std::shared_ptr<HandwritingActivity>>& activities) {
  // Tiles are built once and kept for later calls. If the first call produced none, the next one
  // tries again.
  if (!itemPresenters.empty()) return;
  orderedActivities.clear();
  for (const auto& activity : activities)
    if (activity) orderedActivities.push_back(activity);
  // Activity order decides which activity keeps an item listed twice. The sort is stable, so
  // activities of equal order stay in configuration order.
  std::stable_sort(orderedActivities.begin(), orderedActivities.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  handwritingConfigDic.clear();
  std::vector<std::shared_ptr<HandwritingItem>> items;
  for (const auto& activity : orderedActivities)
    for (const auto& item : activity->Items()) {
      const std::string& itemID = item.ID();
      if (auto first = ActivityOf(itemID)) {
        // One tile per item: a second listing keeps the first activity.
        Utils::Logging::LogWarning("Handwriting item [" + itemID + "] of activity [" + activity->ID() +
                                   "] is already listed by activity [" + *first + "]; kept there.");
        continue;
      }
      auto copy = std::make_shared<HandwritingItem>(item);
      handwritingConfigDic.emplace_back(copy, activity->ID());
      items.push_back(std::move(copy));
    }
  PresentHandwritingActivity(std::move(items));
}

// Borrows one tile per item and fills them in item order. Items of all activities are sorted
// together: activities A and B with items of order 1 and 2 each give A1, B1, A2, B2, since the
// stable sort keeps activity order among equals.
void HandwritingPortfolioPresenter::PresentHandwritingActivity(
    std::vector<std::shared_ptr<HandwritingItem>> items) {
  if (!itemPresenterPool) return;
  // The loop below indexes itemPresenters by item, so the list needs at least items.size() tiles
  // after this call.
  IPoolExtensions::Union(*itemPresenterPool, items.size(), itemPresenters);
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  std::vector<IHandwritingPortfolioItemView*> views;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto& tile = itemPresenters[i];
    tile->PresentItem(items[i]);
    tile->Show();
    tile->SetActivityID(ActivityOf(items[i]->ID()).value_or(std::string()));
    views.push_back(tile->TypedView());
  }
  if (auto* view = TypedView()) view->DisplayItems(views);
  for (auto& tile : itemPresenters)
    tile->SetOnClickListener([this](std::shared_ptr<HandwritingItem> item) { Item_OnClick(item); });
}

// Opens the gallery for the tapped item with the activity that owns it; an item without an id, or
// with an unknown one, passes an empty activity id.
void HandwritingPortfolioPresenter::Item_OnClick(const std::shared_ptr<HandwritingItem>& item) {
  if (!item || !displayGalleryForHandwritingActivityItem) return;
  displayGalleryForHandwritingActivityItem(
      item->id ? ActivityOf(*item->id).value_or(std::string()) : std::string(), item);
}

// Requests scores for each activity and item pair at once and stores them only when all requests
// are done. Needs cts to be set and orderedActivities to be filled.
void HandwritingPortfolioPresenter::CheckingWritingScores() {
  writingScores.clear();
  if (!photoService) return;
  const std::string profileID = selectedProfileID ? selectedProfileID->Value() : std::string();
  const auto token = cts->Token();
  std::vector<Engine::Task<Scores>> requests;
  for (const auto& activity : orderedActivities)
    for (const auto& item : activity->Items())
      requests.push_back(photoService->GetWritingScoresAsync(profileID, activity->ID(), item.ID(), token));
  // A weak reference keeps a running load from prolonging the presenter's life; if the presenter
  // is gone when results arrive, they are dropped.
  std::weak_ptr<HandwritingPortfolioPresenter> weak = weak_from_this();
  auto source = cts;
  auto appended = ThenOnMainThread(
      Engine::Task<>::WhenAll(std::move(requests)), [weak, source](const std::vector<Scores>& results) {
        auto self = weak.lock();
        // Results count only if their source is uncancelled and still the current one. Otherwise
        // scores of an earlier Show would be added to the list that the newer one cleared.
        if (self && !source->IsCancellationRequested() && self->cts == source)
          for (const auto& scores : results)
            self->writingScores.insert(self->writingScores.end(), scores.begin(), scores.end());
        return Engine::Task<>::CompletedTask();
      });
  ToUITask(appended).WithActivityIndicator().FireAndForgetAsync();
}

// Hides all tiles, then shows those that pass both period and category. With AllDays and category
// "all" every tile returns; with no tile left, the empty message appears.
void HandwritingPortfolioPresenter::FilterItems() {
  auto* view = TypedView();
  for (auto& tile : itemPresenters) {
    tile->Hide();
    if (view) view->ShowEmptyStateMessage(false);
  }
  // Cutoff in Unix milliseconds, the unit CreateTime is compared in. A score exactly at the cutoff
  // still counts as recent.
  const int64_t recentFrom =
      (Engine::DateTime::UtcNow() - Engine::TimeSpan::FromDays(RecentDays)).ToUnixTimeMilliseconds();
  const auto periodValue = filter ? filter->Period()->Value() : Engine::TimeSpan::FromDays(0);
  const auto categoryValue = filter ? filter->Category()->Value() : std::optional<std::string>();
  // A period of AllDays or longer skips the score check, so items without any score show too.
  const bool everyPeriod =
      periodValue >= Engine::TimeSpan::FromDays(HandwritingPortfolioFilterPresenter::AllDays);
  const bool everyCategory = !categoryValue || *categoryValue == "all";
  bool anyShown = false;
  for (auto& tile : itemPresenters) {
    const auto itemID = tile->ID();
    // One score suffices, but it must match both activity and item. Null scores are passed over,
    // and with no scores loaded nothing is recent.
    const bool recent =
        everyPeriod || std::any_of(writingScores.begin(), writingScores.end(), [&](const auto& score) {
          return score && score->CreateTime >= recentFrom && score->ActivityID == tile->ActivityID() &&
                 score->ItemID == itemID;
        });
    // Categories are activity ids. The dereference is reached only when a category is set, because
    // everyCategory covers the empty case.
    const bool inCategory = everyCategory || *categoryValue == tile->ActivityID();
    if (!recent || !inCategory) continue;
    tile->Show();
    anyShown = true;
  }
  if (!anyShown && view) view->ShowEmptyStateMessage(true);
}

void HandwritingPortfolioView::DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) {
  for (auto* item : items) {
    if (!item) continue;
    item->SetParent(activityItemContent ? activityItemContent.Get() : transform());
    // Moving each tile to the end in turn makes the sibling order equal the vector order, also for
    // tiles already under this parent. The cast is needed because the interface itself offers no
    // transform.
    if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
  }
}

void HandwritingPortfolioView::DisplayActivityItems(const std::vector<IHandwritingActivityItemView*>& items) {
  for (auto* item : items) {
    if (!item) continue;
    item->SetParent(activityItemContent ? activityItemContent.Get() : transform());
    if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
  }
}

void HandwritingPortfolioView::PlaceFilter(IHandwritingPortfolioFilterView* filter) {
  // Without a filterContent the filter goes directly under the view's own transform.
  if (filter) filter->SetParent(filterContent ? filterContent.Get() : transform());
}

void HandwritingPortfolioView::ShowEmptyStateMessage(bool show) {
  if (emptyState) emptyState->SetActive(show);
}

void HandwritingPortfolioView::Awake() {}

// Reaches the handler the presenter added in Show, which cancels the running score load.
void HandwritingPortfolioView::OnDisable() { disabled.Raise(); }

}  // namespace VazDashboard
