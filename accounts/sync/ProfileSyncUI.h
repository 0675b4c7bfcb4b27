#pragma once
// The profile sync screen (scene of `SceneLevel` ProfileSync): lists the profiles that differ
// between the device and the server, lets the user pick a merge target with its look-alikes or a
// set of profiles to keep or delete, hands each decision to `DataSync` and redraws the list; with
// nothing left to decide it runs the post-process and lists the result.
#include <map>
#include <vector>

#include "accounts/sync/DataSync.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Common {

class ProfileSyncUI;
class ProfileSyncItemList;

// One row of the decision list.
class ProfileSyncItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Toggle> targetToggle;
  Engine::Ref<Engine::Toggle> selectedToggle;
  Engine::Ref<Engine::Image> selectGraphic;
  Engine::Color targetedColor{1, 0.6f, 0.2f, 1};
  Engine::Color selectedColor{0.3f, 0.7f, 1, 1};
  Engine::Color deselectedColor = Engine::Color::white();
  Engine::Ref<Engine::GameObject> plusImage, checkImage;
  Engine::Ref<Engine::Text> nameText, genderText, birthYearText, locationText;
  ProfileSyncUI* syncUI = nullptr;
  ProfileSyncItemList* itemList = nullptr;

  const DataSync::SyncProfile& Profile() const { return profile; }
  bool Selected() const { return selectedToggle && selectedToggle->isOn(); }
  void Selected(bool on);
  void Refresh(const DataSync::SyncProfile& p);
  void OnSelectedToggleChange(bool on);
  void OnTargetToggleChange(bool on);
  // The localized title of a gender number; empty for other numbers.
  static std::string FindTitle(int gender);

 protected:
  void Start() override;

 private:
  DataSync::SyncProfile profile;
};

class ProfileSyncItemList : public Engine::MonoBehaviour {
 public:
  ProfileSyncUI* syncUI = nullptr;
  Engine::Ref<Engine::RectTransform> content;

  int Count() const { return static_cast<int>(rows.size()); }
  bool IsSelected() const { return SelectedCount() > 0; }
  int SelectedCount() const;
  std::vector<ProfileSyncItem*> SelectedItems() const;
  std::vector<ProfileSyncItem*> Items() const;
  void Clear();
  ProfileSyncItem* Add(const DataSync::SyncProfile& p);
  // Selects exactly the rows of these profiles (none: every row deselected).
  void Select(const std::vector<DataSync::SyncProfile>& profiles);
  void Switch(bool show);

 private:
  std::vector<std::pair<DataSync::SyncProfile, Engine::Ref<ProfileSyncItem>>> rows;
};

// One row of the result list.
class ProfileResultItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> nameText, syncedTypeText;
  std::vector<Engine::Color> colorsPerSyncedType = std::vector<Engine::Color>(6, Engine::Color::white());
  void Refresh(const DataSync::SyncProfile& p);
};

class ProfileSyncResultList : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> content;
  void Clear();
  ProfileResultItem* Add(const DataSync::SyncProfile& p);
  void Switch(bool show);
  std::vector<ProfileResultItem*> Items() const;

 private:
  std::vector<Engine::Ref<ProfileResultItem>> rows;
};

class ProfileSyncUI : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "ProfileSync";
  static constexpr int maxSimilarityDistance = 2;

  Engine::Ref<Engine::Button> mergeButton, keepButton, deleteButton, resultButton, backButton;
  Engine::Ref<Engine::ToggleGroup> targetToggleGroup;
  Engine::Ref<ProfileSyncItemList> itemList;
  Engine::Ref<ProfileSyncResultList> resultList;

  const DataSync::SyncProfile& TargetProfile() const { return targetProfile; }
  void Show();
  void ShowResult();
  void SwitchTo(const Engine::Component* list);
  void RefreshButtons();
  void OnTouchedTarget(ProfileSyncItem* row);
  void OnMerge();
  void OnKeep();
  void OnDelete();
  void OnResult();

  static void BuildScene(Engine::Scene scene);
  static void Register();

 protected:
  void Start() override;
  // Inside the authoring environment only: the space key asks for the embedded profile list and
  // logs it.
  void Update() override;

 private:
  DataSync::SyncProfile targetProfile;
};

}  // namespace Common
