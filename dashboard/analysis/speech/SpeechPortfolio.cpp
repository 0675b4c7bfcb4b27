/*
 * Loads a profile's recent speech scores once per Show and then filters them in memory. The
 * download ends in CreateListItems, which replaces models; FilterItems picks the matching ones and
 * binds them to pooled row presenters in items. The four filter subscriptions lead to the same
 * FilterItems, so a changed filter rebuilds the rows without another download. The subscriptions
 * last from Show to Hide or the destructor, with subscribed keeping the two sides in balance.
 */
#include "dashboard/analysis/speech/SpeechPortfolio.h"

#include "core/logging/Logging.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- tab ----

SpeechPortfolioPresenter::SpeechPortfolioPresenter(
    ISpeechPortfolioView* view, ProfileIDValue liveProfileId,
    std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService,
    std::shared_ptr<IPool<SpeechPortfolioItemPresenter>> itemPool,
    std::shared_ptr<ProgramFilterPresenter> filter)
    : BasePresenter(view),
      liveProfileId(std::move(liveProfileId)),
      speechAnalysisService(std::move(speechAnalysisService)),
      itemPool(std::move(itemPool)),
      filter(std::move(filter)) {
  // The member is named with this-> because the plain name means the parameter, which was moved
  // from above and is now null.
  if (view && this->filter) view->PlaceFilter(this->filter->TypedView());
}

SpeechPortfolioPresenter::~SpeechPortfolioPresenter() { Unsubscribe(); }

void SpeechPortfolioPresenter::Show() {
  BasePresenter::Show();
  // The filter's show writes its buttons' prompts, which nothing else writes.
  if (filter) filter->Show();
  // The flag keeps a second Show without a Hide from subscribing twice, which would run
  // FilterItems twice for one change.
  if (filter && !subscribed) {
    filter->Period()->ValueChanged().Subscribe({this, &SpeechPortfolioPresenter::Period_ValueChanged});
    filter->Program()->ValueChanged().Subscribe({this, &SpeechPortfolioPresenter::Program_ValueChanged});
    filter->Subprogram()->ValueChanged().Subscribe(
        {this, &SpeechPortfolioPresenter::Subprogram_ValueChanged});
    filter->LessonNumber()->ValueChanged().Subscribe(
        {this, &SpeechPortfolioPresenter::LessonNumber_ValueChanged});
    subscribed = true;
  }
  if (auto* view = TypedView()) view->HideNoItemsIndicator();
  // The rows of the last visit go back to the pool before the request starts, so they are not on
  // screen while it runs.
  ReturnItemPresenters();
  if (!speechAnalysisService) return;
  const std::string profileId = liveProfileId ? liveProfileId->Value() : std::string();
  // The continuation may run after the presenter is gone; the weak pointer lets it find that out
  // and do nothing.
  std::weak_ptr<SpeechPortfolioPresenter> weak = weak_from_this();
  auto built = ThenOnMainThread(speechAnalysisService->GetMostRecentAsync(profileId, MostRecentCount),
                                [weak](const std::vector<SpeechScore>& scores) {
                                  if (auto self = weak.lock()) self->CreateListItems(scores);
                                  return Engine::Task<>::CompletedTask();
                                });
  ToUITask(built).WithActivityIndicator().FireAndForgetAsync();
}

void SpeechPortfolioPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void SpeechPortfolioPresenter::Unsubscribe() {
  // Each Unsubscribe below passes the same object and method pair as its Subscribe in Show. A
  // handler added there needs its counterpart here, since the subscriptions hold a plain this.
  if (!filter || !subscribed) return;
  filter->Period()->ValueChanged().Unsubscribe({this, &SpeechPortfolioPresenter::Period_ValueChanged});
  filter->Program()->ValueChanged().Unsubscribe({this, &SpeechPortfolioPresenter::Program_ValueChanged});
  filter->Subprogram()->ValueChanged().Unsubscribe(
      {this, &SpeechPortfolioPresenter::Subprogram_ValueChanged});
  filter->LessonNumber()->ValueChanged().Unsubscribe(
      {this, &SpeechPortfolioPresenter::LessonNumber_ValueChanged});
  subscribed = false;
}

// This handler and the next three ignore their argument: FilterItems reads all four filter values
// afresh, so the conditions apply together whichever one changed.
void SpeechPortfolioPresenter::Period_ValueChanged(Engine::TimeSpan) { FilterItems(); }

void SpeechPortfolioPresenter::Program_ValueChanged(const OptionalText&) { FilterItems(); }

void SpeechPortfolioPresenter::Subprogram_ValueChanged(const OptionalText&) { FilterItems(); }

void SpeechPortfolioPresenter::LessonNumber_ValueChanged(int) { FilterItems(); }

void SpeechPortfolioPresenter::ReturnItemPresenters() {
  for (auto& item : items) {
    // Hiding comes before the return because the row's Hide removes its play handler; a row
    // waiting in the pool then no longer reacts to clicks.
    item->Hide();
    if (itemPool) itemPool->Return(item);
  }
  items.clear();
}

void SpeechPortfolioPresenter::CreateListItems(const std::vector<SpeechScore>& scores) {
  models.clear();
  // Each score is copied once into a shared object, so a row can hold it without another copy, and
  // SetModel can tell by the pointer whether its row changes.
  for (const auto& score : scores) models.push_back(std::make_shared<const SpeechScore>(score));
  // Decided by the downloaded list, before the filter is applied.
  if (scores.empty())
    if (auto* view = TypedView()) view->ShowNoItemsIndicator();
  FilterItems();
}

void SpeechPortfolioPresenter::FilterItems() {
  std::vector<std::shared_ptr<const SpeechScore>> kept;
  // The limit counts back from the start of today and is inclusive. With a period of 7 days on the
  // 10th, a score from the 3rd at 00:00 stays and one from the 2nd at 23:59 is dropped.
  const Engine::DateTime from =
      Engine::DateTime::Today() - (filter ? filter->Period()->Value() : Engine::TimeSpan());
  const OptionalText program = filter ? filter->Program()->Value() : OptionalText();
  const OptionalText subprogram = filter ? filter->Subprogram()->Value() : OptionalText();
  // Lesson 0 means any lesson, just as an empty program or subprogram means no restriction.
  const int lesson = filter ? filter->LessonNumber()->Value() : 0;
  for (const auto& model : models) {
    if (model->DateTime < from) continue;
    if (program && model->Program != *program) continue;
    if (subprogram && model->Subprogram != *subprogram) continue;
    if (lesson != 0 && model->LessonNumber != lesson) continue;
    kept.push_back(model);
  }
  if (!itemPool) return;
  // The loop below indexes items up to kept.size(), so after this call items must hold at least
  // that many rows.
  IPoolExtensions::Union(*itemPool, kept.size(), items);
  auto* view = TypedView();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    items[i]->SetModel(kept[i]);
    // Placing the rows in index order matters, as PlaceItem moves each to the end; the list ends
    // up in the order of kept, which is the order of the download.
    if (view) view->PlaceItem(items[i]->TypedView());
    items[i]->Show();
  }
}

void SpeechPortfolioView::Awake() {
  if (!scrollRect) return;
  // The two scroll bar images are enabled when a drag begins and disabled when it ends.
  scrollRect->AddBeginDrag([this] {
    for (auto& image : {scrollBarImage, scrollBarBgImage})
      if (image) image->SetEnabled(true);
  });
  scrollRect->AddEndDrag([this] {
    for (auto& image : {scrollBarImage, scrollBarBgImage})
      if (image) image->SetEnabled(false);
  });
}

void SpeechPortfolioView::PlaceItem(ISpeechPortfolioItemView* item) {
  if (!item || !content) return;
  item->SetParent(content.Get());
  // A reused row may already sit under content at an older position, so it is moved to the end
  // explicitly. The interface has no transform, hence the cast; a view that is no Component keeps
  // its place.
  if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
}

void SpeechPortfolioView::ShowNoItemsIndicator() {
  if (noRecordDataPage) noRecordDataPage->SetActive(true);
}

void SpeechPortfolioView::HideNoItemsIndicator() {
  if (noRecordDataPage) noRecordDataPage->SetActive(false);
}

void SpeechPortfolioView::PlaceFilter(IProgramFilterView* filter) {
  if (filter && filterBarContainer) filter->SetParent(filterBarContainer.Get());
}

}  // namespace VazDashboard
