/*
 * Splits the details home into a view, which owns the list container and the button, and a
 * presenter, which loads the rows and decides what a click opens. The presenter sees the view only
 * through the interface, and each subscription is an id that has to be handed back. Show
 * subscribes and loads; Hide and the loss of the view release both the subscription and the rows.
 */
#pragma once
// The details home: for one profile, every program's completion as a keywords progress row in the
// programs' order, with an information button. The page only reports what the user asks to open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class IDetailsHomeView : public virtual IView {
 public:
  // Returns the id to pass to RemoveInfoButtonClicked. The presenter reads a negative id as not
  // subscribed, so ids must be zero or above.
  virtual int AddInfoButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveInfoButtonClicked(int id) = 0;
  virtual void PlaceItemInListContainer(IKeywordsProgressView* item) = 0;
};

class DetailsHomePresenter : public BasePresenter<IDetailsHomeView> {
 public:
  // All three callbacks are required.
  DetailsHomePresenter(
      IDetailsHomeView* view, std::string profileID,
      std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository,
      std::shared_ptr<IPool<KeywordsProgressPresenter>> itemPool,
      std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
      ProgramIDAction navigateToKeywordList, ProgramIDAction navigateToKeywordDeliverables,
      std::function<void()> navigateToDetailsInfo);
  ~DetailsHomePresenter() override;

  const std::string& ProfileID() const { return profileID; }
  // Takes effect at the next show.
  void SetProfileID(std::string value) { profileID = std::move(value); }
  // The live list, not a copy: a finished load, a hide or the loss of the view changes it.
  const std::vector<std::shared_ptr<KeywordsProgressPresenter>>& ItemPresenters() const {
    return itemPresenters;
  }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  // A borrowed row with the ids of the two handlers on it, which are needed to detach it before it
  // goes back to the pool.
  struct Item {
    std::shared_ptr<KeywordsProgressPresenter> presenter;
    int barID, programID;
  };
  Engine::Task<> LoadList();
  void ClearItems();
  void UnsubscribeInfo();

  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  std::shared_ptr<IPool<KeywordsProgressPresenter>> itemPool;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  ProgramIDAction navigateToKeywordList, navigateToKeywordDeliverables;
  std::function<void()> navigateToDetailsInfo;
  std::vector<std::shared_ptr<KeywordsProgressPresenter>> itemPresenters;
  // Matches itemPresenters row for row; the two are filled and cleared together.
  std::vector<Item> subscriptions;
  std::string profileID;
  // Held by this presenter alone. Load callbacks keep a weak pointer to it, which expires when the
  // presenter is destroyed; the number inside has no use.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  int infoID = -1;
};

class DetailsHomeView : public BaseView, public IDetailsHomeView {
  DASHBOARD_PRESENTER_TYPE(DetailsHomePresenter)
 public:
  Engine::Ref<Engine::Transform> progressListContainer;
  Engine::Ref<Engine::Button> infoButton;

  int AddInfoButtonClicked(std::function<void()> handler) override {
    return infoEvent.AddListener(std::move(handler));
  }
  void RemoveInfoButtonClicked(int id) override { infoEvent.RemoveListener(id); }
  void PlaceItemInListContainer(IKeywordsProgressView* item) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::UIEvent<> infoEvent;
  // Keeps a repeated Start from adding a second listener to the button, which would raise the
  // event twice per press.
  bool wired = false;
};

}  // namespace VazDashboard
