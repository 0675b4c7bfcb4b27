/*
 * Declares the phoneme page: a view interface, the presenter that loads, sorts and pools the
 * tiles, and the concrete view with its scroll row, toggle and paging buttons. The view reports
 * clicks as a bool and the presenter calls back into it to apply them, so the chosen order is held
 * by the presenter alone. The presenter owns the models but only borrows the tiles.
 */
#pragma once
// The phoneme analysis page: a scrolling row of phoneme tiles ordered from the child's strongest
// (or, toggled, weakest) phoneme, paged by one viewport width; a tapped tile is highlighted and
// opens the shared information popup beside it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

class IPhonemeAnalysisView : public virtual IView {
 public:
  // The handler receives the new toggle state, where true asks for the weakest phonemes first.
  virtual int AddOnToggleClick(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnToggleClick(int id) = 0;
  // true: the right button.
  virtual int AddOnButtonClick(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnButtonClick(int id) = 0;
  // Size of the block background as laid out on screen, or 0 when none is assigned.
  virtual float BlockBackgroundSizeX() const = 0;
  virtual float BlockBackgroundSizeY() const = 0;
  // Items arrive in display order and may contain null. Placing them also scrolls the row back to
  // its start.
  virtual void PlacePhonemeItems(const std::vector<IPhonemeItemView*>& items) = 0;
  virtual void StrengthsToggleAction(bool isOn) = 0;
  virtual void LeftRightButtonAction(bool moveRight) = 0;
};

class PhonemeAnalysisPresenter : public BasePresenter<IPhonemeAnalysisView>, public IPagePresenter {
 public:
  // profileID, phonemes and itemPool may each be null: the page then asks with an empty profile
  // id, requests nothing, or shows no tiles.
  PhonemeAnalysisPresenter(
      IPhonemeAnalysisView* view, ProfileIDValue profileID,
      std::shared_ptr<Repository::PhonemeStatistics::IPhonemeStatisticsRepository> phonemes,
      std::shared_ptr<IPool<PhonemeItemPresenter>> itemPool);
  ~PhonemeAnalysisPresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::PhonemeAnalysis; }
  const std::shared_ptr<IPool<PhonemeItemPresenter>>& ItemPool() const { return itemPool; }
  // The tiles now on loan, in display order; empty after Hide.
  const std::vector<std::shared_ptr<PhonemeItemPresenter>>& Items() const { return phonemeItems; }
  bool OrderByIncorrect() const { return orderByIncorrect; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Request(const std::string& profileID);
  void Render(const Repository::PhonemeStatistics::Statistics& statistics);
  void RenderInOrder();
  void ReturnAll();
  void Unsubscribe(bool profileToo);
  // Takes the same path as Show. The old row stays in place until the new statistics arrive.
  void Profile_Changed(const std::string& profileID) { Request(profileID); }

  ProfileIDValue profileID;
  std::shared_ptr<Repository::PhonemeStatistics::IPhonemeStatisticsRepository> repository;
  std::shared_ptr<IPool<PhonemeItemPresenter>> itemPool;
  // On loan from itemPool: ReturnAll must hand them back before this list is cleared or refilled,
  // or the pool loses them.
  std::vector<std::shared_ptr<PhonemeItemPresenter>> phonemeItems;
  // Kept after the tiles are returned, so a toggle can sort again without asking the repository.
  std::vector<PhonemeModelPtr> phonemes;
  // Not reset by Hide, so the page reopens in the order last chosen.
  bool orderByIncorrect = false;
  bool profileSubscribed = false;
  std::optional<int> toggleSubscription, buttonSubscription;
  // A token for pending requests, which hold it weakly. It expires with the presenter, so it must
  // not be shared with anything that lives longer.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

class PhonemeAnalysisView : public BaseView, public IPhonemeAnalysisView {
  DASHBOARD_PRESENTER_TYPE(PhonemeAnalysisPresenter)
 public:
  Engine::Ref<Engine::ScrollRect> phonemeItemScroll;
  Engine::Ref<Engine::RectTransform> phonemeItemViewport;
  Engine::Ref<Engine::Toggle> strengthsToggle;
  Engine::Ref<Engine::GameObject> onLabel;
  Engine::Ref<Engine::GameObject> offLabel;
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Button> rightButton;
  Engine::Color colorBgStrengths{1, 1, 1, 1}, colorBgWeaknesses{1, 1, 1, 1};
  Engine::Color colorProficientStrengths{1, 1, 1, 1}, colorProficientWeaknesses{1, 1, 1, 1};
  Engine::Ref<Engine::Text> proficientText;
  Engine::Ref<Engine::Image> secondBg;
  // Localization keys, looked up each time the toggle changes, not the text shown.
  std::string strengthText = "PROFICIENT";
  std::string weaknessText = "NEEDS_REMEDIATION";
  // Only measured, never changed, by this class.
  Engine::Ref<Engine::RectTransform> blockBg;

  int AddOnToggleClick(std::function<void(bool)> handler) override {
    return toggleClicked.AddListener(std::move(handler));
  }
  void RemoveOnToggleClick(int id) override { toggleClicked.RemoveListener(id); }
  int AddOnButtonClick(std::function<void(bool)> handler) override {
    return buttonClicked.AddListener(std::move(handler));
  }
  void RemoveOnButtonClick(int id) override { buttonClicked.RemoveListener(id); }
  float BlockBackgroundSizeX() const override;
  float BlockBackgroundSizeY() const override;
  void PlacePhonemeItems(const std::vector<IPhonemeItemView*>& items) override;
  void StrengthsToggleAction(bool isOn) override;
  void LeftRightButtonAction(bool moveRight) override;

 protected:
  void Awake() override;

 private:
  // Carry the toggle state, and true for right or false for left. Awake feeds them from the
  // widgets.
  Engine::UIEvent<bool> toggleClicked, buttonClicked;
};

}  // namespace VazDashboard
