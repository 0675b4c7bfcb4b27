/*
 * Splits the popup into a view contract, a presenter and a scene view, so that the presenter's
 * logic is typed against the contract and not against the widgets. A tile presenter positions the
 * popup, then hands over a phoneme model with the tile's icon, and listens for the close event to
 * drop its highlight. Input travels the other way: the view offers four events, and whoever
 * subscribes keeps the returned id to unsubscribe. Keywords cross the contract as plain text with
 * bracket marks, which leaves the colour tags to the view.
 */
#pragma once
// The popup beside a tapped phoneme tile: the IPA symbol, the representative grapheme, a copy of
// the tile's icon, example keywords with their grapheme letters highlighted, a play button and the
// phoneme's place on the schedule, which the phoneme schedule service keeps per profile.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/data/configuration/PhonemeModel.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/widgets/InformationPopup.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace VazDashboard {

using PhonemeModelPtr = std::shared_ptr<Model::PhonemeModel>;

}  // namespace VazDashboard

namespace VazDashboard::Presentation::PhonemeAnalysis {

// The id an Add method returns belongs to that one event. PhonemeInformationView keeps four
// separate events, so an id must go back to the matching Remove method.
class IPhonemeInformationView : public virtual IView {
 public:
  virtual int AddOnAddToSchedule(std::function<void()> handler) = 0;
  virtual void RemoveOnAddToSchedule(int id) = 0;
  virtual int AddOnRemoveFromSchedule(std::function<void()> handler) = 0;
  virtual void RemoveOnRemoveFromSchedule(int id) = 0;
  virtual int AddOnPlayAudio(std::function<void()> handler) = 0;
  virtual void RemoveOnPlayAudio(int id) = 0;
  virtual int AddOnClose(std::function<void()> handler) = 0;
  virtual void RemoveOnClose(int id) = 0;
  virtual void SetPivotAndPosition(Engine::Vector3 worldPosition) = 0;
  virtual void SetGrapheme(const std::string& text) = 0;
  virtual void SetSymbol(const std::string& text) = 0;
  // Hands over the clip without starting it; the view's override just stores it.
  virtual void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) = 0;
  // "[" and "]" mark the letters to highlight.
  virtual void SetKeywords(const std::string& text) = 0;
  virtual void SetIsScheduled(bool scheduled) = 0;
  virtual void DisplayGraphemeIcon(Engine::GameObject* icon) = 0;
  virtual void SetUnderlinedGrapheme(bool underlined) = 0;
  virtual void SetSizeOfBlockBackground(float width, float height) = 0;
};

class IPhonemeInformationPresenter : public virtual IPresenter {
 public:
  virtual int AddOnClose(std::function<void()> handler) = 0;
  virtual void RemoveOnClose(int id) = 0;
  virtual void PositionPopup(Engine::Vector3 worldPosition) = 0;
  // The icon that PhonemeItemPresenter passes is the tile's own object and still in use there, so
  // it must not be moved or destroyed. The model is shared with the tile as well, not copied.
  virtual void PresentPhoneme(PhonemeModelPtr model, Engine::GameObject* icon) = 0;
  virtual void SetBlockBackgroundSize(float width, float height) = 0;
};

class PhonemeInformationPresenter : public InformationPopupPresenter<IPhonemeInformationView>,
                                    public IPhonemeInformationPresenter {
 public:
  // With "ship" in place of {0} the line reads "· ship".
  static constexpr const char* KeywordListEntryFormat = "\u00b7 {0}";
  // These brackets are part of the displayed text, unlike the ones in SetKeywords, which are marks
  // for highlighting. The symbol "p" gives "[ p ]".
  static constexpr const char* IPASymbolFormat = "[ {0} ]";

  PhonemeInformationPresenter(IPhonemeInformationView* view,
                              std::shared_ptr<Services::IPhonemeSchedulerService> phonemeSchedulerService,
                              ProfileIDValue profileID);

  // Listeners register with the presenter's own event, not with the view's, so they need no access
  // to the view. A handler that captures its owner must be removed before that owner dies, as
  // PhonemeItemPresenter does in its destructor.
  int AddOnClose(std::function<void()> handler) override { return onClose.AddListener(std::move(handler)); }
  void RemoveOnClose(int id) override { onClose.RemoveListener(id); }
  void PositionPopup(Engine::Vector3 worldPosition) override;
  void PresentPhoneme(PhonemeModelPtr model, Engine::GameObject* icon) override;
  void SetBlockBackgroundSize(float width, float height) override;
  // Null at first. The result is a reference to the member, so a caller that needs this model
  // beyond the next change must copy the pointer.
  const PhonemeModelPtr& Model() const { return model; }
  // The example keywords as bulleted lines.
  static std::string KeywordList(const std::vector<std::string>& keywords);

 private:
  void Schedule(bool add);

  std::shared_ptr<Services::IPhonemeSchedulerService> phonemeSchedulerService;
  ProfileIDValue profileID;
  Engine::UIEvent<> onClose;
  PhonemeModelPtr model;
};

class PhonemeInformationView : public BaseView, public IPhonemeInformationView {
  DASHBOARD_PRESENTER_TYPE(PhonemeInformationPresenter)
 public:
  // The "#" is already in the format, so {0} takes the bare hex digits of the colour.
  static constexpr const char* ColorStartTagFormat = "<color=\"#{0}\">";
  static constexpr const char* ColorEndTagFormat = "</color>";
  // In "[sh]ip" the letters "sh" stand between the two marks and get the highlight, while "ip"
  // keeps the normal text colour.
  static constexpr const char* KeywordColorTagStart = "[";
  static constexpr const char* KeywordColorTagEnd = "]";

  Engine::Ref<Engine::RectTransform> windowTransform;
  float windowPositionOffset = 30;
  Engine::Ref<Engine::Button> closeButton1;
  Engine::Ref<Engine::Button> closeButton2;
  Engine::Ref<Engine::Button> addToScheduleButton;
  Engine::Ref<Engine::Button> removeFromScheduleButton;
  Engine::Ref<Engine::Button> playAudioButton;
  Engine::Ref<Engine::GameObject> alreadyScheduledText;
  Engine::Ref<Engine::Text> graphemeText;
  Engine::Ref<Engine::Text> ipaText;
  Engine::Ref<Engine::Text> keywordsText;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Color graphemeHighlightColor{0, 0, 1, 1};
  Engine::Ref<Engine::GameObject> underline;

  int AddOnAddToSchedule(std::function<void()> handler) override {
    return addClicked.Add(std::move(handler));
  }
  void RemoveOnAddToSchedule(int id) override { addClicked.Remove(id); }
  int AddOnRemoveFromSchedule(std::function<void()> handler) override {
    return removeClicked.Add(std::move(handler));
  }
  void RemoveOnRemoveFromSchedule(int id) override { removeClicked.Remove(id); }
  int AddOnPlayAudio(std::function<void()> handler) override { return played.Add(std::move(handler)); }
  void RemoveOnPlayAudio(int id) override { played.Remove(id); }
  int AddOnClose(std::function<void()> handler) override { return closed.Add(std::move(handler)); }
  void RemoveOnClose(int id) override { closed.Remove(id); }
  void SetPivotAndPosition(Engine::Vector3 worldPosition) override;
  void SetGrapheme(const std::string& text) override;
  void SetSymbol(const std::string& text) override;
  // Takes a share in the clip, which keeps it alive while the view holds it. A later call replaces
  // it, and null leaves the view without one.
  void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) override { audioClip = std::move(clip); }
  void SetKeywords(const std::string& text) override;
  void SetIsScheduled(bool scheduled) override;
  void DisplayGraphemeIcon(Engine::GameObject* icon) override;
  void SetUnderlinedGrapheme(bool underlined) override;
  void SetSizeOfBlockBackground(float width, float height) override;
  Engine::GameObject* IconCopy() const { return iconObject; }

 protected:
  void Awake() override;

 private:
  void Play();
  void Close();

  std::shared_ptr<Engine::AudioClip> audioClip;
  ViewEvent addClicked, removeClicked, played, closed;
  Engine::Ref<Engine::GameObject> iconObject;
};

}  // namespace VazDashboard::Presentation::PhonemeAnalysis
