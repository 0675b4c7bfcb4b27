/*
 * Times a ping to each offered region, one after the other, and hands the region the user confirms
 * to the waiting save actions. Show leaves the list and the action in per-world statics and loads
 * the scene; BuildScene creates and links the objects; Start reads the list and runs the ping
 * routine, whose results SortPingOrder passes to the picker. Pinging changes the message client's
 * own address, so the last region pinged stays set until other code sets a new one.
 */
#include "web/region/RegionSelectionPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"
#include "web/CommonWebServerManager.h"
#include "web/WebRequestManager.h"
#include "web/region/ScrollingRegioinSelection.h"

namespace {

// Kept outside the component because Show runs before one exists. The actions go when the user
// confirms or the popup is destroyed, while the list stays until the next Show that loads the
// scene.
struct PopupStatics {
  std::vector<regionURL> regionURLsList;
  std::vector<std::function<void(const regionURL&)>> saveButtonClicked;
};
Engine::PerWorld<PopupStatics> statics;

}  // namespace

void RegionSelectionPopup::Show(std::vector<regionURL> regionURLs,
                                std::function<void(const regionURL&)> saveButtonAction) {
  // Leaves before the statics are touched, so the open popup keeps its list and the action of this
  // call is dropped.
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) return;
  if (!Engine::SceneManager::IsRegistered(kSceneName))
    Engine::SceneManager::RegisterScene(kSceneName, BuildScene);
  if (saveButtonAction) statics->saveButtonClicked.push_back(std::move(saveButtonAction));
  // Filled before the load is requested, because Start takes the list from here.
  statics->regionURLsList = std::move(regionURLs);
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

const std::vector<regionURL>& RegionSelectionPopup::regionURLsList() { return statics->regionURLsList; }

bool RegionSelectionPopup::HasSaveAction() { return !statics->saveButtonClicked.empty(); }

void RegionSelectionPopup::Start() {
  if (saveButton) saveButton->onClick.AddListener([this] { OnClickedSaveButton(); });
  if (regionSelectPopupButton)
    regionSelectPopupButton->onClick.AddListener([this] { OnClickedRegionSelectPopupButton(); });
  // An empty list starts no routine: the popup stays open without pings and without the failure
  // box.
  if (!statics->regionURLsList.empty()) StartRoutine(RegionUriListUp(statics->regionURLsList));
}

// A popup that goes without a confirmed region must not leave its action behind, or the next
// popup's confirmation would call it too.
void RegionSelectionPopup::OnDestroy() { statics->saveButtonClicked.clear(); }

// The name is not compared with the offered list here; the save step does that.
void RegionSelectionPopup::SetSelectedRegion(const std::string& name) {
  selectedRegion = name;
  if (mainRegionText) mainRegionText->SetText(name);
  if (regionSelectionPopup) regionSelectionPopup->SetActive(false);
}

// The list is taken by value because the routine is suspended between pings and must not depend on
// the shared one. The results are held by a shared pointer, as an answer may arrive when the
// routine no longer exists.
Engine::Routine RegionSelectionPopup::RegionUriListUp(std::vector<regionURL> regions) {
  auto pings = std::make_shared<std::vector<std::pair<float, std::string>>>();
  Engine::Ref<RegionSelectionPopup> self = this;
  // Also ends when the popup is gone, since no answer would then set the flag.
  Engine::WaitUntil pinged([self] { return !self || self->isPingDone; });
  for (const auto& region : regions) {
    // Cleared before the send: clearing it afterwards could wipe out an answer that had already
    // come, and the wait would not end.
    isPingDone = false;
    // Each ping goes through the client's address, set to the region's.
    if (auto* client = WebRequestManager::instance()) client->SetUri(region.URI);
    double started = Engine::Time::realtimeSinceStartupAsDouble();
    WebRequestManager::Send<PingAck>(
        PingReq{}, [self, pings, started, name = region.regionName](
                       bool success, std::shared_ptr<PingAck> answer, const std::string&) {
          if (!self) return;
          // A failed ping adds no entry, yet the flag below is set either way, so the loop goes on
          // to the next region.
          if (success && answer && answer->errCode == ErrCode::NONE) {
            // Whole milliseconds, as a stopwatch counts them.
            double elapsed = Engine::Time::realtimeSinceStartupAsDouble() - started;
            // An answer after 0.1204 s is 120.4 ms and is kept as 120.
            pings->emplace_back(static_cast<float>(std::round(elapsed * 1000.0)), name);
          }
          self->isPingDone = true;
        });
    co_await pinged;
  }
  // One answer is enough for a list; the failure box is for the case that no region answered.
  if (!pings->empty()) {
    SortPingOrder(std::move(*pings));
    co_return;
  }
  Debug::LogError("WebRequestManager PingReq error");
  CommonWebServerManager::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"), "");
}

void RegionSelectionPopup::SortPingOrder(std::vector<std::pair<float, std::string>> pings) {
  // The stable sort keeps equal times in ping order: 300 X, 100 Y, 300 Z becomes Y, X, Z.
  std::stable_sort(pings.begin(), pings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  pingNregionDic = std::move(pings);
  // Set directly and not through SetSelectedRegion, so the main text stays as it is until the user
  // picks. Saving without opening the picker confirms this fastest region.
  if (!pingNregionDic.empty()) selectedRegion = pingNregionDic.front().second;
  if (scrollingScript) scrollingScript->Initialization(pingNregionDic, this);
}

void RegionSelectionPopup::OnClickedSaveButton() {
  // The box may still be open when the popup is gone, so its handler checks this reference before
  // using the popup.
  Engine::Ref<RegionSelectionPopup> self = this;
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("COMMON_POPUP_REGION_CONFIRM"),
      [self] {
        if (!self) return;
        const auto& list = statics->regionURLsList;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const regionURL& r) { return r.regionName == self->selectedRegion; });
        // A name outside the offered list leaves the popup open and the save actions in place.
        if (it == list.end()) return;
        // Copied so that the actions receive a value that does not depend on the shared list.
        regionURL chosen = *it;
        // Taken out first: a save action may show the popup again.
        auto actions = std::move(statics->saveButtonClicked);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        statics->saveButtonClicked.clear();
        for (auto& action : actions) action(chosen);
        Engine::SceneManager::UnloadSceneAsync(kSceneName);
      },
      [] {});
}

void RegionSelectionPopup::OnClickedRegionSelectPopupButton() {
  if (regionSelectionPopup) regionSelectionPopup->SetActive(true);
}

// Builds the whole scene in code and sets the references that Start, SortPingOrder and the button
// handlers use. The canvas carries the scene's name, by which the popup's root can be found.
void RegionSelectionPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* popup = root->gameObject()->AddComponent<RegionSelectionPopup>();

  auto* main = MakeImage("MainPanel", root, {0, 0}, {900, 700});
  auto* regionButton = MakeButton("RegionSelectPopupButton", main->transform(), {0, 100}, {600, 100});
  popup->regionSelectPopupButton = regionButton;
  popup->mainRegionText = regionButton->GetComponentInChildren<Engine::Text>();
  popup->saveButton = MakeButton("SaveButton", main->transform(), {0, -220}, {300, 90},
                                 CommonExtension::ToLocalizedText("SAVE"));

  // The picker panel and its list.
  auto* picker = MakeImage("RegionSelectionPopup", root, {0, 0}, {700, 640});
  popup->regionSelectionPopup = picker->gameObject();
  auto* scrolling = picker->gameObject()->AddComponent<ScrollingRegioinSelection>();
  popup->scrollingScript = scrolling;
  // The link goes both ways: the popup passes the ping list to the scrolling script, and a pick
  // there ends in the popup's selected region and hidden panel.
  scrolling->regionSelectionPopup = popup;
  auto* view = MakeImage("RegionScrollView", picker->transform(), {0, 40}, {600, 400});
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  scrolling->regionScrollingPanel = MakeRect("RegionScrollingPanel", view->transform(), {0, 0}, {600, 80});
  scrolling->regionCenter = MakeRect("RegionCenter", view->transform(), {0, 0}, {600, 80});
  scrolling->selectButton = MakeButton("SelectButton", picker->transform(), {0, -260}, {300, 90},
                                       CommonExtension::ToLocalizedText("OK"));

  // The entry template, kept inactive: the name, then the ping time and the three signal marks.
  auto* templates = MakeRect("Templates", picker->transform(), {0, 0}, {0, 0});
  templates->gameObject()->SetActive(false);
  auto* entry = MakeText("RegionButton", templates, {0, 0}, {600, 80}, 40);
  entry->gameObject()->AddComponent<Engine::Button>();
  // Made before "Signal" because the entry's children are reached by position: 0 is the ping text,
  // 1 holds the marks.
  MakeText("PingText", entry->transform(), {220, 0}, {150, 80}, 30);
  auto* signal = MakeRect("Signal", entry->transform(), {-260, 0}, {60, 60});
  // The three marks match the indices 0 to 2 of PingStateImageSelect; they start hidden so that
  // one can be switched on per entry.
  for (int i = 0; i < 3; ++i)
    MakeImage("Signal" + std::to_string(i), signal, {0, 0}, {60, 60})->gameObject()->SetActive(false);
  scrolling->regionButtonPrefab = entry->gameObject();

  // The references are already set, so SortPingOrder can reach the scrolling script while the
  // panel is hidden.
  picker->gameObject()->SetActive(false);
}
