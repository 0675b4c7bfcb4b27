#pragma once
// Small display widgets shared by the dashboard's pieces: the text label (optionally tappable and
// selectable), counters that run to a new number or number of minutes, an image slot that
// cross-fades between its images, the score built on it and the unread dot of a program.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/IUnreadContentService.h"
#include "dashboard/data/ProgramProgressModel.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

// Rounds to the nearest integer, halves to the even neighbour.
float RoundHalfEven(float value);

class ILabelView : public virtual IView {
 public:
  virtual void SetClickListener(std::function<void()> action) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual void SetColor(Engine::Color color) = 0;
  // Only for views with a toggle.
  virtual void SetSelectedListener(std::function<void(bool)> listener) = 0;
};

class LabelPresenter : public BasePresenter<ILabelView> {
 public:
  explicit LabelPresenter(ILabelView* view) : BasePresenter(view) {}
  const std::string& Text() const { return text; }
  // Equal texts are skipped; the stored text starts empty, so the template's text stays at first.
  void SetText(const std::string& value);
  bool Selected() const { return selected; }
  void SetSelected(bool value);
  void SetClickListener(std::function<void()> action);
  void SetSelectedListener(std::function<void(bool)> listener);
  void SetAnchorY(float y);

 private:
  std::string text;
  bool selected = false;
};

class LabelView : public BaseView, public virtual ILabelView {
  DASHBOARD_PRESENTER_TYPE(LabelPresenter)
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Button> button;
  // Takes the label colour instead of the text when present.
  Engine::Ref<Engine::Graphic> foregroundGraphic;
  Engine::Ref<Engine::Graphic> background;
  Engine::Ref<Engine::GameObject> selectedBar;
  Engine::Color labelSelectedColor{1, 1, 1, 1};
  Engine::Color labelDeselectedColor{0.5f, 0.5f, 0.5f, 1};
  Engine::Color backgroundSelectedColor{0, 0, 1, 1};
  Engine::Color backgrounDeselectedColor{0, 0, 0, 0};

  void SetClickListener(std::function<void()> action) override { onClick = std::move(action); }
  void SetText(const std::string& text) override;
  void SetSelected(bool selected) override;
  void SetFontSize(int size) override;
  void SetColor(Engine::Color color) override;
  void SetSelectedListener(std::function<void(bool)> listener) override;

 protected:
  void Awake() override;
  // Shows a text as it stands.
  void ShowText(const std::string& text);

 private:
  std::function<void()> onClick;
};

// Counts to each new number over `valueUpdateTime` seconds; other texts show unchanged.
class NumberLabelView : public LabelView {
 public:
  float valueUpdateTime = 1;
  float desiredNumber = 0, currentNumber = 0, numberUpdateSpeed = 0;
  void SetText(const std::string& text) override;

 protected:
  void Start() override { Render(); }
  void Update() override;

 private:
  void Render();
};

// A number of minutes, counted to over `valueUpdateTime` seconds, shown with the hour and
// minute units.
class TimeLabelView : public LabelView {
 public:
  float valueUpdateTime = 1;
  bool displayHours = true;
  float hoursUpdateSpeed = 0, minutesUpdateSpeed = 0;
  float desiredHours = 0, currentHours = 0, desiredMinutes = 0, currentMinutes = 0;
  void SetText(const std::string& text) override;
  // The text for whole hours and minutes as it is rendered.
  static std::string Format(bool displayHours, float hours, float minutes);

 protected:
  void Start() override { Render(); }
  void Update() override;

 private:
  void Render();
};

class IIndexedImageView : public virtual IView {
 public:
  virtual int ImageCount() const = 0;
  virtual void SetImageIndex(int index) = 0;
};

class IndexedImagePresenter {
 public:
  IIndexedImageView* View = nullptr;
  int ImageIndex() const { return imageIndex; }
  void SetImageIndex(int index) { SelectImageByIndex(index); }
  void SelectImageByIndex(int index);
  // `fraction` from 0 to 1 picks one of the images.
  void SelectImageByPercentage(float fraction);

 private:
  int imageIndex = -1;
};

// Fades the chosen image in and the others out at `imageFadeSpeed` alpha units per second.
class IndexedImageView : public BaseView, public IIndexedImageView {
 public:
  std::vector<Engine::Ref<Engine::Image>> images;
  float imageFadeSpeed = 1;
  std::vector<float> currentAlpha, desiredAlpha;
  int ImageCount() const override { return static_cast<int>(images.size()); }
  void SetImageIndex(int index) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
};

class IScoreView : public virtual IView {
 public:
  virtual void SetScore(float score) = 0;
};

class ScorePresenter : public BasePresenter<IScoreView> {
 public:
  explicit ScorePresenter(IScoreView* view) : BasePresenter(view) {}
  float Score() const { return score; }
  void SetScore(float value);

 private:
  float score = 0;
};

// Until a score is set it shows a random image, a new one every two seconds.
class ScoreView : public BaseView, public IScoreView {
  DASHBOARD_PRESENTER_TYPE(ScorePresenter)
 public:
  Engine::Ref<IndexedImageView> scoreImageView;
  float updateTime = 0;
  void SetScore(float score) override { scoreImagePresenter.SelectImageByPercentage(score); }
  const IndexedImagePresenter& ImagePresenter() const { return scoreImagePresenter; }

 protected:
  void Awake() override { scoreImagePresenter.View = scoreImageView; }
  void Start() override;
  void Update() override;

 private:
  IndexedImagePresenter scoreImagePresenter;
};

class IUnreadIndicatorView : public virtual IView {};

class UnreadIndicatorPresenter : public BasePresenter<IUnreadIndicatorView> {
 public:
  using Service = Services::IUnreadContentService<Model::ProgramProgressModel>;
  UnreadIndicatorPresenter(IUnreadIndicatorView* view, std::shared_ptr<Service> unreadContentService)
      : BasePresenter(view), unreadContentService(std::move(unreadContentService)) {}
  bool Visible = false;
  // Shows the dot when the program changed since it was last marked as seen.
  void Refresh(const Model::ProgramProgressModel& programProgress);
  void SetAsLatest(const Model::ProgramProgressModel& programProgress);

 private:
  std::shared_ptr<Service> unreadContentService;
};

class UnreadIndicatorView : public BaseView, public IUnreadIndicatorView {
  DASHBOARD_PRESENTER_TYPE(UnreadIndicatorPresenter)
};

}  // namespace VazDashboard
