/*
 * Carries one program's progress from its model to a row, and the row's clicks back out. The view
 * raises click events without arguments; the presenter listens to those and has events of its own
 * that pass a program id, so a caller can tell rows apart without touching the view.
 */
#pragma once
// One row of the details home: a program's icon, a bar filled to the share of its activities done,
// the percent, and an unread dot. The bar and the icon report the program's id.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

using ProgramIDAction = std::function<void(const std::string&)>;

// Each Add method returns the id that its Remove counterpart takes, so whoever adds a handler has
// to keep the id. The virtual base lets a view class combine this interface with other virtual
// IView bases and still hold one IView.
class IKeywordsProgressView : public virtual IView {
 public:
  virtual int AddBarClicked(std::function<void()> handler) = 0;
  virtual void RemoveBarClicked(int id) = 0;
  virtual int AddProgramClicked(std::function<void()> handler) = 0;
  virtual void RemoveProgramClicked(int id) = 0;
  virtual void PlaceUnreadIndicator(IUnreadIndicatorView* indicator) = 0;
  virtual void RenderValues(float completion, Engine::Sprite* programSprite) = 0;
};

class KeywordsProgressPresenter : public BasePresenter<IKeywordsProgressView> {
 public:
  KeywordsProgressPresenter(IKeywordsProgressView* view,
                            std::shared_ptr<UnreadIndicatorPresenter> unreadIndicator);
  ~KeywordsProgressPresenter() override;

  // Handlers added here take a program id, while the view's handlers take nothing; the presenter
  // supplies the id in between.
  int AddBarClicked(ProgramIDAction handler);
  void RemoveBarClicked(int id);
  int AddProgramClicked(ProgramIDAction handler);
  void RemoveProgramClicked(int id);

  const Model::ProgramProgressModel& Model() const { return model; }
  void SetModel(const Model::ProgramProgressModel& value);
  const std::shared_ptr<UnreadIndicatorPresenter>& UnreadIndicator() const {
    return unreadIndicatorPresenter;
  }
  void Show() override;
  void OnViewDestroyed() override;

 private:
  std::string ProgramID() const;
  void View_BarClicked();
  void View_ProgramClicked();
  void DropViewHandlers();

  std::shared_ptr<UnreadIndicatorPresenter> unreadIndicatorPresenter;
  // The id is passed by reference, so a listener that needs it after the call has to copy it.
  Engine::UIEvent<const std::string&> barClicked, programClicked;
  // Held by value: a default model stands here until SetModel is called, so Model() can be read
  // from the start.
  Model::ProgramProgressModel model;
  int viewBarID = -1, viewProgramID = -1;
};

class KeywordsProgressView : public BaseView, public IKeywordsProgressView {
  DASHBOARD_PRESENTER_TYPE(KeywordsProgressPresenter)
 public:
  Engine::Ref<Engine::Text> completionPercentText;
  Engine::Ref<Engine::RectTransform> fillRt;
  Engine::Ref<Engine::Image> programImage;
  Engine::Ref<Engine::Button> barButton, programButton;
  Engine::Ref<Engine::Transform> unreadIndicatorTransform;
  // The components are red, green, blue and alpha, so the defaults are opaque blue and opaque mid
  // gray.
  Engine::Color hasProgressTextColor{0, 0, 1, 1};
  Engine::Color noProgressTextColor{0.5f, 0.5f, 0.5f, 1};

  int AddBarClicked(std::function<void()> handler) override {
    return barEvent.AddListener(std::move(handler));
  }
  void RemoveBarClicked(int id) override { barEvent.RemoveListener(id); }
  int AddProgramClicked(std::function<void()> handler) override {
    return programEvent.AddListener(std::move(handler));
  }
  void RemoveProgramClicked(int id) override { programEvent.RemoveListener(id); }
  void PlaceUnreadIndicator(IUnreadIndicatorView* indicator) override;
  void RenderValues(float completion, Engine::Sprite* programSprite) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Two separate events, each with its own listener ids: an id from AddBarClicked belongs in
  // RemoveBarClicked, not in RemoveProgramClicked.
  Engine::UIEvent<> barEvent, programEvent;
  bool wired = false;
};

}  // namespace VazDashboard
