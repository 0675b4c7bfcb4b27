#pragma once
// The terms consent popup: the agreements of the UI language (master data), one row each with a
// check, an agree-to-all button and a confirm button that is enabled once every essential
// agreement is checked. Confirming sends the consent exactly as ticked (the agreements of terms
// of use, privacy policy and data collection, in that order); only when the service has accepted
// it is the consent remembered on the device and the learning-record upload switched on.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Common {

// One agreement as shown: the records that share a title key.
struct TermsInfo {
  std::string title;
  std::string headline;
  std::vector<std::string> contents;
  bool essential = false;
  bool selected = false;

  TermsInfo(std::string title, std::string headline, std::string content, bool essential);
  void SetContent(std::string content) { contents.push_back(std::move(content)); }
  bool TryAddContent(const std::string& title, const std::string& content);

  // The agreements of the current UI language, in the order their title keys first appear.
  static std::vector<TermsInfo> LoadData();
};

VESK_ENUM(TermsType, int, TermsOfUse = 0, PrivacyPolicy = 1, DataCollection = 2)

// One row of the popup: the agreement's localized title and its check.
class TermsTitle : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Toggle> check;
  Engine::Ref<Engine::Button> contentButton;
  int index = 0;
  bool essential = false;

  void SetTermsTitle(int rowIndex, const TermsInfo& info);
  bool IsChecked() const { return check && check->isOn(); }
  void CheckOn(bool on);
  // Not essential, or checked.
  bool CanPass() const { return !essential || IsChecked(); }
};

class TermsPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* NotificationOption = "PUSH_NOTIFICATION_OPTIONAL";

  Engine::Ref<Engine::RectTransform> contentParent;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::GameObject> confirmChild;
  Engine::Ref<Engine::Button> agreeButton;
  Engine::Ref<Engine::GameObject> agreeChild;
  std::vector<TermsInfo> termsInfo;
  std::vector<Engine::Ref<TermsTitle>> termsTitles;
  std::function<void()> onComplete;
  // The agreement whose text the popup shows now (-1: none).
  int shownContent = -1;

  void LoadData() { termsInfo = TermsInfo::LoadData(); }
  void Initialize();
  void RefreshState();
  void ShowContentView(int index) { shownContent = index; }
  void OnClickAgree();
  void OnClickSubmit();
  void SendAcceptTermsSave();
  bool HasNotification() const;
  bool IsCheckedkNotification() const;
  void HidePopup();
  // The popup on a new canvas object.
  static TermsPopup* Create(std::function<void()> onComplete);

 protected:
  void Start() override;

 private:
  bool CheckedAt(int index) const;
};

}  // namespace Common
