/*
 * Divides a tile into a presenter, which holds the model, the ratios and the subscriptions, and a
 * view that draws what it is told and reports clicks. The presenter sees the view through its
 * interface but uses the popup's presenter directly, feeding it the position and icon the view
 * supplies. SetModel fills the tile, while Show and Hide decide when it reacts to taps, so a tile
 * needs both a model and a Show before a tap opens the popup.
 */
#pragma once
// One tile of the phoneme analysis page: the phoneme's symbol and bars for the child's strength and
// weakness in it; a tap highlights the tile and opens the information popup beside it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace VazDashboard {

class IPhonemeItemView : public virtual IView {
 public:
  virtual int AddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveOnClick(int id) = 0;
  virtual Engine::Vector3 WorldPosition() const = 0;
  virtual Engine::GameObject* IconObject() const = 0;
  virtual void SetPhonemeSymbol(const std::string& text) = 0;
  virtual void SetCorrectPercentage(float value) = 0;
  virtual void SetIncorrectPercentage(float value) = 0;
  virtual void StrengthsToggleAction(bool isOn) = 0;
  virtual void SetHighlighted(bool highlighted) = 0;
  virtual void SetUnderlined(bool underlined) = 0;
};

class PhonemeItemPresenter : public BasePresenter<IPhonemeItemView> {
 public:
  // The popup presenter and the callback may both be empty; each is checked before use. A tap then
  // still highlights the tile. The view is a plain pointer, so this class does not keep it alive.
  PhonemeItemPresenter(
      IPhonemeItemView* view,
      std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter> information,
      std::function<void()> navigateToInformation);
  ~PhonemeItemPresenter() override;
  const std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter>& Information() const {
    return information;
  }
  const PhonemeModelPtr& Model() const { return model; }
  // A copy taken in SetModel, so a later change of the model's Strength shows up only after
  // SetModel runs again.
  float CorrectPercentage() const { return correctPercentage; }
  float IncorrectPercentage() const { return incorrectPercentage; }
  void SetModel(PhonemeModelPtr phoneme);
  void StrengthsToggleAction(bool isOn);
  void SetBlockBackgroudSize(float width, float height);
  // Highlights the tile and opens the popup beside it.
  void OpenInformation();

  void Show() override;
  // Also hides the popup and clears the highlight, which the destructor does not do.
  void Hide() override;

 private:
  void Unsubscribe();

  std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter> information;
  std::function<void()> navigateToInformation;
  PhonemeModelPtr model;
  float correctPercentage = 0, incorrectPercentage = 0;
  // Empty means not subscribed. The optional keeps that state apart from every id value, zero
  // included.
  std::optional<int> clickSubscription, closeSubscription;
};

class PhonemeItemView : public BaseView, public IPhonemeItemView {
  DASHBOARD_PRESENTER_TYPE(PhonemeItemPresenter)
 public:
  Engine::Ref<Engine::Image> selectionImage;
  Engine::Ref<Engine::Button> phonemeButton;
  Engine::Ref<Engine::Text> symbolText;
  Engine::Ref<Engine::RectTransform> correctBarTransform;
  Engine::Ref<Engine::Image> correctBarImage;
  Engine::Ref<Engine::RectTransform> incorrectBarTransform;
  Engine::Ref<Engine::Image> incorrectBarImage;
  // The "unpper" colours apply from one half upwards, the under colour below it. All start out
  // white, so until they are set a bar changes only in height.
  Engine::Color unpperFiftyPercentColorStrengths{1, 1, 1, 1}, unpperFiftyPercentColorWeaknesses{1, 1, 1, 1};
  Engine::Color underFiftyPercentColor{1, 1, 1, 1};
  // The deselected sprite may be null; the selection image is then switched off whenever the tile
  // is not highlighted.
  std::shared_ptr<Engine::Sprite> selectedSprite, deselectedSprite;
  Engine::Ref<Engine::GameObject> iconObject;
  Engine::Ref<Engine::GameObject> underline;

  int AddOnClick(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnClick(int id) override { clicked.Remove(id); }
  Engine::Vector3 WorldPosition() const override;
  // The tile's own object, not a copy; the popup receives this very pointer.
  Engine::GameObject* IconObject() const override { return iconObject; }
  void SetPhonemeSymbol(const std::string& text) override;
  void SetCorrectPercentage(float value) override;
  void SetIncorrectPercentage(float value) override;
  void StrengthsToggleAction(bool isOn) override;
  void SetHighlighted(bool highlighted) override;
  void SetUnderlined(bool underlined) override;
  bool Highlighted() const { return highlighted; }

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
  bool highlighted = false;
};

}  // namespace VazDashboard
