#include "dashboard/analysis/reading/ReadingPortfolio.h"

#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Model::Proficiency;

namespace Detail = Repository::ProgramProgressDetail;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

template <class T>
Engine::Task<> Ended(Engine::Task<T> task) {
  co_await task;
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// ---- list ----

ReadingPortfolioPresenter::ReadingPortfolioPresenter(
    IReadingPortfolioView* view, ProfileIDValue liveProfileID,
    std::shared_ptr<Detail::IProgramProgressDetailRepository> repository,
    std::shared_ptr<IPool<ReadingPortfolioItemPresenter>> itemPool,
    std::shared_ptr<ProgramFilterPresenter> programFilter,
    std::shared_ptr<ProficiencyFilterPresenter> proficiencyFilter)
    : BasePresenter(view),
      liveProfileID(std::move(liveProfileID)),
      repository(std::move(repository)),
      itemPool(std::move(itemPool)),
      programFilter(std::move(programFilter)),
      proficiencyFilter(std::move(proficiencyFilter)) {
  if (view)
    view->PlaceFilters(this->programFilter ? this->programFilter->View() : nullptr,
                       this->proficiencyFilter ? this->proficiencyFilter->View() : nullptr);
}

ReadingPortfolioPresenter::~ReadingPortfolioPresenter() { Subscribe(false); }

void ReadingPortfolioPresenter::Subscribe(bool on) {
  if (subscribed == on) return;
  subscribed = on;
  auto apply = [on](auto& live, auto handler) {
    if (!live) return;
    on ? live->AddValueChanged(handler) : live->RemoveValueChanged(handler);
  };
  apply(liveProfileID, Model::Data::LiveDataValueChangedEventHandler<std::string>(
                           this, &ReadingPortfolioPresenter::Profile_Changed));
  if (programFilter) {
    auto period = programFilter->Period();
    auto program = programFilter->Program();
    auto subprogram = programFilter->Subprogram();
    auto lesson = programFilter->LessonNumber();
    apply(period, Model::Data::LiveDataValueChangedEventHandler<Engine::TimeSpan>(
                      this, &ReadingPortfolioPresenter::Period_Changed));
    apply(program, Model::Data::LiveDataValueChangedEventHandler<OptionalText>(
                       this, &ReadingPortfolioPresenter::Text_Changed));
    apply(subprogram, Model::Data::LiveDataValueChangedEventHandler<OptionalText>(
                          this, &ReadingPortfolioPresenter::Text_Changed));
    apply(lesson, Model::Data::LiveDataValueChangedEventHandler<int>(
                      this, &ReadingPortfolioPresenter::Lesson_Changed));
  }
  if (proficiencyFilter) {
    auto proficiency = proficiencyFilter->Proficiency();
    apply(proficiency, Model::Data::LiveDataValueChangedEventHandler<Proficiency>(
                           this, &ReadingPortfolioPresenter::Proficiency_Changed));
  }
}

void ReadingPortfolioPresenter::DetailButtonClicked(Proficiency proficiency) {
  if (programFilter) programFilter->PeriodPicker_ItemSelectedByScript(0);
  if (proficiencyFilter) proficiencyFilter->SelectItem(proficiency);
}

void ReadingPortfolioPresenter::Show() {
  BasePresenter::Show();
  // The filter's show writes its buttons' prompts, which nothing else writes.
  if (programFilter) programFilter->Show();
  Subscribe(true);
  if (auto* view = TypedView()) view->HideNoItemsIndicator();
  for (auto& item : items) {
    item->Hide();
    if (itemPool) itemPool->Return(item);
  }
  items.clear();
  Reload();
}

void ReadingPortfolioPresenter::Hide() {
  BasePresenter::Hide();
  Subscribe(false);
}

void ReadingPortfolioPresenter::Reload() { ToUITask(Load()).FireAndForgetAsync(); }

Engine::Task<> ReadingPortfolioPresenter::Load() {
  if (!repository) return Engine::Task<>::CompletedTask();
  auto orNull = [](const OptionalText& text) { return text && !text->empty() ? text : std::nullopt; };
  const std::string profile = liveProfileID ? liveProfileID->Value() : std::string();
  const OptionalText program = programFilter ? orNull(programFilter->Program()->Value()) : std::nullopt;
  const OptionalText subprogram = programFilter ? orNull(programFilter->Subprogram()->Value()) : std::nullopt;
  const int lesson = programFilter ? programFilter->LessonNumber()->Value() : 0;
  const Engine::TimeSpan period = programFilter ? programFilter->Period()->Value() : Engine::TimeSpan::Zero();
  const Model::ProfileProgramID key(profile.empty() ? std::nullopt : OptionalText(profile), program);
  const Engine::DateTime from = Engine::DateTime::UtcNow().Date() - period;
  std::weak_ptr<int> alive = lifetime;
  return Ended(ThenOnMainThread(repository->GetAsync(key, subprogram, lesson, from, std::nullopt),
                                [this, alive](const Detail::Detail& detail) {
                                  if (!alive.expired()) CreateRows(detail);
                                }));
}

void ReadingPortfolioPresenter::CreateRows(const Detail::Detail& detail) {
  auto* view = TypedView();
  if (!detail) {
    if (view) view->ShowNoItemsIndicator();
    return;
  }
  models.clear();
  for (const auto& word : detail->WordStats)
    if (word.ExposedTotalCount > 0) models.push_back(std::make_shared<Model::WordStatisticsModel>(word));
  if (models.empty() && view) view->ShowNoItemsIndicator();
  Filter();
}

void ReadingPortfolioPresenter::Filter() {
  const Proficiency wanted = proficiencyFilter ? proficiencyFilter->Proficiency()->Value() : Proficiency::All;
  WordModels shown;
  for (const auto& model : models)
    if (wanted == Proficiency::All ||
        Services::DefaultKeywordProficiencyGrouper::ProficiencySelector(*model) == wanted)
      shown.push_back(model);
  if (auto* view = TypedView()) shown.empty() ? view->ShowNoItemsIndicator() : view->HideNoItemsIndicator();
  if (itemPool) IPoolExtensions::Union(*itemPool, shown.size(), items);
  for (std::size_t i = 0; i < shown.size() && i < items.size(); ++i) {
    items[i]->PresentKeyword(shown[i]);
    if (auto* view = TypedView()) view->PlaceItem(items[i]->TypedView());
    items[i]->Show();
  }
}

// ---- views ----

void ReadingPortfolioView::PlaceItem(IReadingPortfolioItemView* item) {
  if (item) item->SetParent(keywordItemsContent ? keywordItemsContent.Get() : transform());
}

void ReadingPortfolioView::ShowNoItemsIndicator() {
  if (noKeywordDataObject) noKeywordDataObject->SetActive(true);
}

void ReadingPortfolioView::HideNoItemsIndicator() {
  if (noKeywordDataObject) noKeywordDataObject->SetActive(false);
}

void ReadingPortfolioView::PlaceFilters(IView* programFilter, IView* proficiencyFilter) {
  auto* parent = filterBarContainer ? filterBarContainer.Get() : transform();
  for (auto* filter : {programFilter, proficiencyFilter})
    if (filter) filter->SetParent(parent);
}

void ReadingPortfolioView::ShowScrollBar(bool shown) {
  for (Engine::Image* image : {scrollBarBackground.Get(), scrollBarHandle.Get()})
    if (image) image->SetEnabled(shown);
}

void ReadingPortfolioView::Awake() {
  ShowScrollBar(false);
  if (!scrollRect) return;
  scrollRect->AddBeginDrag([this] {
    auto* content = scrollRect->content.Get();
    auto* viewport = dynamic_cast<Engine::RectTransform*>(scrollRect->transform());
    if (content && viewport && content->rect().height > viewport->rect().height) ShowScrollBar(true);
  });
  scrollRect->AddEndDrag([this] { ShowScrollBar(false); });
}

}  // namespace VazDashboard
