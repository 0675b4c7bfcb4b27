/*
 * Splits the popup into a presenter that loads and saves the flag and a view that turns button and
 * toggle callbacks into its own events. The presenter sees the view only through the interface,
 * adding handlers and keeping the returned ids to remove them later. Loads finish later than they
 * start, so the presenter tracks both which profile the switch shows and whether it is itself
 * still alive.
 */
#pragma once
// The partner sync popup: one switch for whether the selected child's learning is shared with the
// partner service, read from and written to the child's dashboard settings.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "dashboard/data/profile/ProfileSettingsRepository.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
// Declared by name, as the header only holds references to them; the source file includes the full
// types.
class Button;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

// Each Add returns an id that the matching Remove expects. The two kinds of handler belong to
// separate events, so their ids must not be mixed.
class IHoplarkSyncView : public virtual IView {
 public:
  virtual int AddOnCloseButton(std::function<void()> handler) = 0;
  virtual void RemoveOnCloseButton(int id) = 0;
  virtual int AddOnClickToggle(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnClickToggle(int id) = 0;
  virtual void SetToggleState(bool isOn) = 0;
};

class HoplarkSyncPresenter : public BasePresenter<IHoplarkSyncView> {
 public:
  HoplarkSyncPresenter(
      IHoplarkSyncView* view, Repository::Profile::LiveValue<std::string> selectedProfileID,
      std::shared_ptr<Repository::Profile::IProfileSettingsRepository> profileSettingsRepository);
  ~HoplarkSyncPresenter() override;

  void Show() override;
  void Hide() override;
  // Ends the subscriptions even if the view goes away without a Hide first.
  void OnViewDestroyed() override;
  // The profile whose flag the switch shows.
  const std::string& ShownProfileID() const { return shownProfileID; }

 private:
  // Has the signature of a value-changed handler, so it serves both as the subscription to the
  // selected profile and as a direct call from Show.
  void Load(const std::string& profileID);
  void RenderProfileSettings(const Model::ProfileSettingsModel& settings);
  void View_OnCloseButton();
  void View_OnClickToggle(bool isOn);
  void Unsubscribe();

  // May be null: Show then loads for an empty id and subscribes to no profile changes.
  Repository::Profile::LiveValue<std::string> selectedProfileID;
  std::shared_ptr<Repository::Profile::IProfileSettingsRepository> profileSettingsRepository;
  // Can differ from the selected profile while a load is running. Clicks are saved under this one,
  // so it must change only together with the switch.
  std::string shownProfileID;
  // Only weak copies are handed out, so it expires with the presenter; the number inside is not
  // used.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Valid only while subscribed is true; each new subscription overwrites them.
  int closeID = -1, toggleID = -1;
  bool subscribed = false;
};

class HoplarkSyncView : public BaseView, public IHoplarkSyncView {
  DASHBOARD_PRESENTER_TYPE(HoplarkSyncPresenter)
 public:
  Engine::Ref<Engine::Button> closeButton1, closeButton2;
  Engine::Ref<Engine::Toggle> syncToggle;

  int AddOnCloseButton(std::function<void()> handler) override {
    return onClose.AddListener(std::move(handler));
  }
  void RemoveOnCloseButton(int id) override { onClose.RemoveListener(id); }
  int AddOnClickToggle(std::function<void(bool)> handler) override {
    return onToggle.AddListener(std::move(handler));
  }
  void RemoveOnClickToggle(int id) override { onToggle.RemoveListener(id); }
  void SetToggleState(bool isOn) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Separate from the controls' own events, so handlers can be added and removed whether or not
  // Start has wired the controls yet.
  Engine::UIEvent<> onClose;
  Engine::UIEvent<bool> onToggle;
  bool wired = false;
};

}  // namespace VazDashboard
