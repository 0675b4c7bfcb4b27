/*
 * Fills the details home with one pooled row per program of a profile and passes clicks on to the
 * navigation callbacks. Show starts a load, whose answer arrives later on the main thread,
 * replaces the rows and then shows them. Hiding the page or losing its view gives the rows back to
 * the pool, with their click handlers removed first. The lifetime token lets a late answer notice
 * that the presenter is gone.
 */
#include "dashboard/analysis/details/DetailsHome.h"

#include <algorithm>

#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

DetailsHomePresenter::DetailsHomePresenter(
    IDetailsHomeView* view, std::string profileID,
    std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository,
    std::shared_ptr<IPool<KeywordsProgressPresenter>> itemPool,
    std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
    ProgramIDAction navigateToKeywordList, ProgramIDAction navigateToKeywordDeliverables,
    std::function<void()> navigateToDetailsInfo)
    : BasePresenter(view),
      profileProgressRepository(std::move(profileProgressRepository)),
      itemPool(std::move(itemPool)),
      programConfigRegistry(std::move(programConfigRegistry)),
      navigateToKeywordList(std::move(navigateToKeywordList)),
      navigateToKeywordDeliverables(std::move(navigateToKeywordDeliverables)),
      navigateToDetailsInfo(std::move(navigateToDetailsInfo)),
      profileID(std::move(profileID)) {
  // Checked on the members, as the parameters have been moved from. Clicks call these without a
  // test, whereas the repository, pool and registry may be missing and are tested where used.
  if (!this->navigateToKeywordList) throw Engine::ArgumentNullException("navigateToKeywordList");
  if (!this->navigateToKeywordDeliverables)
    throw Engine::ArgumentNullException("navigateToKeywordDeliverables");
  if (!this->navigateToDetailsInfo) throw Engine::ArgumentNullException("navigateToDetailsInfo");
}

DetailsHomePresenter::~DetailsHomePresenter() { UnsubscribeInfo(); }

void DetailsHomePresenter::Show() {
  BasePresenter::Show();
  for (const auto& item : itemPresenters) item->Show();
  // The load can finish after this presenter is destroyed. The weak pointer shows that before any
  // member is touched.
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(LoadList(), [this, alive] {
    if (alive.expired()) return;
    // Rows borrowed during the load have not been shown yet; this has to wait until the list is
    // filled.
    for (const auto& item : itemPresenters) item->Show();
  });
  // A negative id means not subscribed, so showing the page twice still opens the information once
  // per press.
  if (infoID < 0)
    if (auto* view = TypedView()) infoID = view->AddInfoButtonClicked([this] { navigateToDetailsInfo(); });
}

void DetailsHomePresenter::Hide() {
  BasePresenter::Hide();
  ClearItems();
  UnsubscribeInfo();
}

void DetailsHomePresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  UnsubscribeInfo();
  ClearItems();
}

void DetailsHomePresenter::UnsubscribeInfo() {
  if (infoID < 0) return;
  if (auto* view = TypedView()) view->RemoveInfoButtonClicked(infoID);
  infoID = -1;
}

void DetailsHomePresenter::ClearItems() {
  for (const auto& item : subscriptions) {
    // The handlers capture this presenter, so they must be off the row before the pool can lend it
    // to someone else.
    item.presenter->RemoveBarClicked(item.barID);
    item.presenter->RemoveProgramClicked(item.programID);
    if (itemPool) itemPool->Return(item.presenter);
  }
  subscriptions.clear();
  itemPresenters.clear();
}

// Each load clears the list when its answer arrives, so the one finishing last fills it.
Engine::Task<> DetailsHomePresenter::LoadList() {
  if (!profileProgressRepository) return Engine::Task<>::CompletedTask();
  std::weak_ptr<int> alive = lifetime;
  return ThenOnMainThread(
      profileProgressRepository->GetAsync(profileID, false),
      [this, alive](const std::shared_ptr<const Model::ProfileProgressModel>& result) {
        if (alive.expired()) return Engine::Task<>::CompletedTask();
        // Comes before the check of the result, so an empty answer leaves an empty list and not
        // the previous profile's rows.
        ClearItems();
        if (!result || !itemPool) return Engine::Task<>::CompletedTask();
        // A copy, because the result is shared and const while the sorting and the sprites below
        // change the models.
        std::vector<Model::ProgramProgressModel> programs = result->ProgramProgressModels;
        // Stable, so programs of equal order stay as received: orders 2, 1, 1 become the two 1s in
        // their old sequence, then the 2.
        std::stable_sort(programs.begin(), programs.end(),
                         [](const auto& a, const auto& b) { return a.Order < b.Order; });
        for (auto& program : programs) {
          auto config = programConfigRegistry && program.ID().ProgramID()
                            ? programConfigRegistry->Get(*program.ID().ProgramID())
                            : nullptr;
          // Without a registry, a program id or a configuration the sprite is null, and the row
          // then hides its picture.
          program.ProgramSprite = config ? config->Sprite() : nullptr;
          auto item = itemPool->Borrow();
          item->SetModel(program);
          itemPresenters.push_back(item);
          const int bar = item->AddBarClicked([this](const std::string& id) { navigateToKeywordList(id); });
          const int icon =
              item->AddProgramClicked([this](const std::string& id) { navigateToKeywordDeliverables(id); });
          subscriptions.push_back({item, bar, icon});
          if (auto* view = TypedView()) view->PlaceItemInListContainer(item->TypedView());
        }
        return Engine::Task<>::CompletedTask();
      });
}

void DetailsHomeView::PlaceItemInListContainer(IKeywordsProgressView* item) {
  if (!item || !progressListContainer) return;
  item->SetParent(progressListContainer.Get());
  // A row from the pool may already sit somewhere among the children. Moving it to the end each
  // time makes the display follow the order of placing.
  if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
}

void DetailsHomeView::Start() {
  if (wired) return;
  wired = true;
  if (infoButton)
    infoButton->onClick.AddListener([this] {
      // The button is wired once and stays so; presenters come and go on the event behind it.
      if (infoEvent.GetListenerCount() > 0) infoEvent.Invoke();
    });
}

void DetailsHomeView::OnDestroy() {
  BaseView::OnDestroy();
  infoEvent.RemoveAllListeners();
}

}  // namespace VazDashboard
