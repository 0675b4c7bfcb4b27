/*
 * Shows the reward episodes in a scrolling list with three filter tabs and opens as many of them
 * as the child has earned. RegisterScene builds the objects and wires the buttons, Start creates
 * one item per row of the reward table, and InitializedPopup fills the items once the signed
 * addresses have been refreshed. The item list and the reward list are filled together and share
 * their indexes. LearningManager supplies just the number of earned rewards, not which ones.
 */
#include "lessons/map/AllRewardsPopupManager.h"

#include <algorithm>

#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Lessons {

namespace {
Engine::PerWorld<Engine::Ref<AllRewardsPopupManager>> instance;
// Set by whoever opens the popup and run by the close button; OnDestroy drops it, so it has to be
// set again for the next popup.
Engine::PerWorld<std::function<void()>> onClosePopup;

namespace Theme = EngineCore::UI::Theme;

// A closed padlock in white, inked by the image's colour.
std::shared_ptr<Engine::Sprite> LockSprite() {
  // The arc spans x 36 to 92 (64 ± 28), and the two lines carry its ends down to y 60, inside the
  // body whose top is at 72, so no gap shows.
  return Theme::DrawnSprite("theme/lock", 128, 128, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color ink = Engine::Color::white();
    p.Arc({64, 72}, 28, 14, 0, 180, ink);
    p.Line({36, 72}, {36, 60}, 14, ink);
    p.Line({92, 72}, {92, 60}, 14, ink);
    p.RoundedBox({18, 8, 92, 64}, 12, ink);
    // From here shapes are cut out of the body instead of painted: a circle and a slot that
    // overlap to form the keyhole. Cutting is switched off again at the end.
    p.SetCutting(true);
    p.Circle({64, 46}, 10, {});
    p.RoundedBox({59, 20, 10, 24}, 4, {});
    p.SetCutting(false);
  });
}

// Builds one row and hands its parts to the RewardItem, which fills them later in RewardUpdate.
// Rows are 110 high and 120 apart, so index 2 starts at y -240 with a gap of 10.
Engine::GameObject* BuildItem(Engine::Transform* parent, int index) {
  auto* rect = PopupSceneKit::MakeRect("Reward" + std::to_string(index), parent,
                                       {0, -120.0f * static_cast<float>(index)}, {900, 110});
  auto* item = rect->gameObject()->AddComponent<RewardItem>();
  item->SetButtonIndex(index);
  item->thumbnailBtn = PopupSceneKit::MakeButton("thumbnail", rect->transform(), {-350, 0}, {160, 90});
  item->title = PopupSceneKit::MakeText("title", rect->transform(), {50, 20}, {600, 50}, 32);
  item->subTitle = PopupSceneKit::MakeText("subtitle", rect->transform(), {50, -25}, {600, 40}, 26);
  auto* today = PopupSceneKit::MakeImage("today", rect->transform(), {380, 30}, {60, 40});
  today->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  today->SetColor(Theme::kAccent);
  today->preserveAspect = true;
  item->isToday = today->gameObject();
  auto* lock = PopupSceneKit::MakeImage("lock", rect->transform(), {380, -20}, {50, 50});
  lock->SetSprite(LockSprite());
  lock->SetColor(Theme::kAccent);
  lock->preserveAspect = true;
  item->isOpenImg = lock->gameObject();
  return rect->gameObject();
}
}  // namespace

// ---- popup -----------------------------------------------------------------------------------

AllRewardsPopupManager* AllRewardsPopupManager::Instance() { return instance->Get(); }
std::function<void()>& AllRewardsPopupManager::OnClosePopup() { return *onClosePopup; }

void AllRewardsPopupManager::Awake() {
  // The first popup stays the instance; a second one does not replace it.
  if (!instance->Get()) *instance = this;
}

void AllRewardsPopupManager::OnDestroy() {
  if (instance->Get() == this) *instance = nullptr;
  *onClosePopup = nullptr;
}

// Selects the first tab without notifying, so no toggle callback runs during set-up. The
// remembered index is set to match, or the first tap would be compared with a stale one.
void AllRewardsPopupManager::TogglesInit() {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(i == 0);
  beforeToggleIndex_ = 0;
}

void AllRewardsPopupManager::Start() {
  LessonSession::SetRewardsPopupOpen(true);
  if (infoPopup) infoPopup->SetActive(false);
  rewardInfoList_.clear();
  rewardItemInfoList_.clear();
  TogglesInit();
  // The rows in id order: ids with gaps still give one item per row.
  std::vector<Orvane::MasterInfoVazReward> rows;
  if (auto dic = Orvane::MasterTableVazReward::GetDic())
    for (const auto& [id, row] : *dic) rows.push_back(row);
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.VazRewardMid < b.VazRewardMid; });
  // Without a scroll content the items hang directly under the popup.
  Engine::Transform* parent = content ? content.Get() : transform();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* go = BuildItem(parent, static_cast<int>(i));
    rewardItemInfoList_.push_back(go->GetComponent<RewardItem>());
    // The second value starts as false for every row; the today marks kept in LearningManager's
    // own list are not carried over.
    rewardInfoList_.push_back({rows[i], false});
  }
  InitializedPopup();
}

void AllRewardsPopupManager::InitializedPopup() {
  auto* learning = LearningManager::Instance();
  // Read before the refresh starts, so rewards arriving while it runs do not change this popup.
  // Without a manager it is 0 and no episode is open.
  std::size_t earned = learning ? learning->RewardInfoList().size() : 0;
  bundleNames_.clear();
  for (const auto& reward : rewardInfoList_) {
    std::string image = reward.rewardInfo.EpisodeImage.value_or("");
    // Keeps the part before the first slash: "ep1/cover" gives "ep1". A name without a slash is
    // kept whole, and a missing image gives an empty entry.
    bundleNames_.push_back(image.substr(0, image.find('/')));
  }
  Engine::Ref<AllRewardsPopupManager> self = this;
  ISignedUrlRefresher::Refresh(bundleNames_, [self, earned] {
    // The popup may have been closed while the addresses were being refreshed.
    if (!self) return;
    for (std::size_t a = 0; a < self->rewardItemInfoList_.size(); ++a)
      if (self->rewardItemInfoList_[a])
        self->rewardItemInfoList_[a]->RewardUpdate(self->rewardInfoList_[a], a < earned);
    self->isFirst_ = true;
  });
}

// Tab 0 shows every item, tab 1 the "Ombrans" programme and tab 2 "Stories". Tapping the current
// tab again plays no sound and keeps the scroll position; it merely repaints the labels.
void AllRewardsPopupManager::SelectToggle(int index) {
  if (index != beforeToggleIndex_) {
    EngineExtension::PlayOneShotSound("sound_button", 0);
    beforeToggleIndex_ = index;
    std::string programme = index == 1 ? "Ombrans" : "Stories";
    for (auto& item : rewardItemInfoList_)
      if (item) item->gameObject()->SetActive(index == 0 || item->ProgramName() == programme);
    // The movement is stopped before the list returns to its top, so a running scroll does not
    // carry the new selection away.
    if (rewardScrollRect) rewardScrollRect->StopMovement();
    if (content) content->SetLocalPosition({0, 0, 0});
  }
  for (std::size_t i = 0; i < labelText.size(); ++i)
    if (labelText[i])
      labelText[i]->SetColor(static_cast<int>(i) == index ? Engine::Color::white() : kUnselected);
}

void AllRewardsPopupManager::OnClickCloseButton() {
  // The hook runs before the unload is requested, while the popup still exists.
  if (auto& hook = *onClosePopup) hook();
  LessonSession::SetRewardsPopupOpen(false);
  Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void AllRewardsPopupManager::OnClickShowInfo() {
  if (infoPopup) infoPopup->SetActive(true);
}
void AllRewardsPopupManager::OnClickCloseInfo() {
  if (infoPopup) infoPopup->SetActive(false);
}

void AllRewardsPopupManager::RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, [](Engine::Scene) {
    auto* root = PopupSceneKit::MakeCanvas("AllRewardsPopup");
    // Kept inactive while it is put together and switched on in the last line, so the popup does
    // not come alive before its tabs, content and info panel are assigned.
    root->gameObject()->SetActive(false);
    auto* popup = root->gameObject()->AddComponent<AllRewardsPopupManager>();
    auto* panel = PopupSceneKit::MakePanel("Panel", root, {0, 0}, {1000, 900});
    // The items scroll under the tabs; the view hangs from its top edge, where local y 0 is the top.
    auto* list = PopupSceneKit::MakeRect("List", panel->transform(), {0, 340}, {900, 760});
    // With the pivot on the top edge, y 340 is the top of the view, and its 760 units reach down
    // to -420, within the panel's lower edge at -450.
    list->SetPivot({0.5f, 1});
    Engine::RectTransform* items = nullptr;
    popup->rewardScrollRect = PopupSceneKit::MakeVerticalScroll(list, items, 10);
    popup->content = items;
    // The listeners hold this reference rather than a bare pointer, so a click arriving after the
    // popup is gone does nothing.
    Engine::Ref<AllRewardsPopupManager> self = popup;
    for (int i = 0; i < 3; ++i) {
      auto* tab = PopupSceneKit::MakeButton("Tab" + std::to_string(i), panel->transform(),
                                            {-250.0f + 250.0f * static_cast<float>(i), 400}, {230, 70},
                                            std::string(Engine::EnumName(static_cast<ToggleType>(i))));
      auto* toggle = tab->gameObject()->AddComponent<Engine::Toggle>();
      popup->toggles.push_back(toggle);
      auto* label = tab->GetComponentInChildren<Engine::Text>(true);
      // The scene starts on the first tab: its label white, the others in the unselected colour.
      if (label) label->SetColor(i == 0 ? Engine::Color::white() : kUnselected);
      // Added even when no label was found, so that the label index stays equal to the tab index;
      // SelectToggle checks for null.
      popup->labelText.push_back(label);
      tab->onClick.AddListener([self, i] {
        if (self) self->SelectToggle(i);
      });
    }
    auto* close = PopupSceneKit::MakeButton("CloseButton", panel->transform(), {440, 400}, {80, 80});
    Theme::SetIcon(close, Theme::Icon::Close);
    close->onClick.AddListener([self] {
      if (self) self->OnClickCloseButton();
    });
    auto* infoButton =
        PopupSceneKit::MakeButton("InfoButton", panel->transform(), {-440, 400}, {80, 80}, "i");
    infoButton->onClick.AddListener([self] {
      if (self) self->OnClickShowInfo();
    });
    // Over the whole list and its tabs while it is open.
    auto* info = PopupSceneKit::MakePanel("Info", panel->transform(), {0, 0}, {960, 860});
    auto* infoTitle = PopupSceneKit::MakeText("Title", info->transform(), {0, 170}, {640, 70}, 44,
                                              PopupText::Caption("REWARDS_INFO_TITLE", "How rewards work"));
    infoTitle->alignment = Engine::TextAnchor::MiddleCenter;
    auto* infoText = PopupSceneKit::MakeText(
        "Text", info->transform(), {0, 10}, {680, 220}, 34,
        PopupText::Caption("REWARDS_INFO_TEXT",
                           "Each lesson you finish opens a new episode. Tap an open episode to watch it."));
    infoText->alignment = Engine::TextAnchor::MiddleCenter;
    auto* closeInfo =
        PopupSceneKit::MakeButton("CloseInfoButton", info->transform(), {0, -170}, {260, 90}, "OK");
    closeInfo->onClick.AddListener([self] {
      if (self) self->OnClickCloseInfo();
    });
    // The panel is not hidden here; Start does that through this field.
    popup->infoPopup = info->gameObject();
    root->gameObject()->SetActive(true);
  });
}

}  // namespace Lessons
