#pragma once
// The region popup (scene "RegionSelectionPopupScene"): it pings every offered region one after
// the other, lists the regions that answered, fastest first with a signal mark, preselects the
// fastest, and hands the region the user confirms to the save action. Each ping goes to its own
// region's address; the message client's address does not change while it pings.
//
// Scene objects: "MainPanel" with the region button "RegionSelectPopupButton" (its child text is
// the main region text) and "SaveButton"; the picker panel "RegionSelectionPopup", hidden until
// the region button is pressed, holds the region list (see ScrollingRegioinSelection).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "web/messages/VersionMessages.h"

class ScrollingRegioinSelection;

class RegionSelectionPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "RegionSelectionPopupScene";

  // Loads the popup for `regionURLs` unless it is already loaded; `saveButtonAction` joins the
  // save actions that hear the confirmed region.
  static void Show(std::vector<regionURL> regionURLs, std::function<void(const regionURL&)> saveButtonAction);
  // The list handed to Show, and the save actions (cleared when the popup goes).
  static const std::vector<regionURL>& regionURLsList();
  static bool HasSaveAction();

  Engine::Ref<Engine::GameObject> regionSelectionPopup;
  Engine::Ref<ScrollingRegioinSelection> scrollingScript;
  Engine::Ref<Engine::Button> regionSelectPopupButton;
  Engine::Ref<Engine::Button> saveButton;
  std::string selectedRegion;
  Engine::Ref<Engine::Text> mainRegionText;
  bool isPingDone = false;
  // Ping time in milliseconds and region name, fastest first. Regions with the same time are all
  // kept, in list order.
  std::vector<std::pair<float, std::string>> pingNregionDic;

  const std::string& SelectedRegion() const { return selectedRegion; }
  // Stores the name, shows it as the main region text and hides the picker panel.
  void SetSelectedRegion(const std::string& name);

  // Orders the answered regions (time, name) fastest first into `pingNregionDic`, preselects the
  // fastest and builds the list.
  void SortPingOrder(std::vector<std::pair<float, std::string>> pings);

  void OnClickedSaveButton();
  void OnClickedRegionSelectPopupButton();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine RegionUriListUp(std::vector<regionURL> regions);
};
