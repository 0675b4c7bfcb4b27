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
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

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

class TermsTitle;
class TermsContent;

class TermsPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* NotificationOption = "PUSH_NOTIFICATION_OPTIONAL";
  // Whether the data-collection agreement was ticked, as the service confirmed it ("1" or "0");
  // the sign-up sends the consent again with it.
  static constexpr const char* kDataCollectionConsentKey = "PRIVACY_POLICY_DATA_COLLECTION";

  Engine::Ref<Engine::RectTransform> contentParent;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::GameObject> confirmChild;
  Engine::Ref<Engine::Button> agreeButton;
  Engine::Ref<Engine::GameObject> agreeChild;
  Engine::Ref<TermsContent> termsContent;
  std::vector<TermsInfo> termsInfo;
  std::vector<Engine::Ref<TermsTitle>> termsTitles;
  std::function<void()> onComplete;

  void LoadData() { termsInfo = TermsInfo::LoadData(); }
  void Initialize();
  void RefreshState();
  void ShowContentView(int index);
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
