/*
 * Runs the scene of one curriculum's town and builds its objects. Start turns back on an index
 * outside the towns; otherwise Initialize puts a copy of the indexed template under townParent.
 * The arrows change TownCurriculumIndex and run Initialize again, so the scene itself is not
 * reloaded. The copy carries its own TownCurriculumInstance, which plays the opening sound and
 * decides at a press whether the activity opens or the locked message shows. Buttons are found by
 * child name, so the names given in BuildScene must match the lookups.
 */
#include "app/town/TownCurriculumManager.h"

#include "app/root/AppManager.h"
#include "app/town/TownIntroGameManager.h"
#include "app/town/TownLook.h"
#include "appbase/navigation/ProfileBar.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/map/NavigationBar.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/GameObject.h"

namespace {

Engine::Button* ButtonOfChild(Engine::Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  auto* child = parent->Find(name);
  return child ? child->gameObject()->GetComponent<Engine::Button>() : nullptr;
}

// The button of the child "btn" of the child "button".
Engine::Button* PlayButtonOf(Engine::Transform* town) {
  auto* button = town ? town->Find("button") : nullptr;
  return ButtonOfChild(button, "btn");
}

void GoBack() {
  if (auto* app = AppManager::Instance()) app->BeforeSceneChange();
}

}  // namespace

// ---- one town ----

void TownCurriculumInstance::Start() {
  if (!playButton) playButton = PlayButtonOf(transform());
  Engine::Ref<TownCurriculumInstance> self(this);
  if (playButton)
    playButton->onClick.AddListener([self] {
      if (self) self->OnClickPlay();
    });
  imageLoadSequence = VeskMedia::UIImageLoadSequence::FindFor(gameObject());
  // With a loader, the sound and the switch wait until the images are in; without one the sound
  // starts at once and the switch is left alone.
  if (!imageLoadSequence) {
    PlayOpeningSound();
    return;
  }
  imageLoadSequence->SetLoadFinishAction([self] {
    // The action can run after an arrow press has replaced this town, hence the check.
    if (!self) return;
    self->PlayOpeningSound();
    if (self->activeSwich) self->activeSwich->TurnOnAll();
  });
}

void TownCurriculumInstance::PlayOpeningSound() {
  if (openingSound) SoundManager::Play(openingSound, isLoopSound, 1.0f, 0);
}

void TownCurriculumInstance::OnClickPlay() {
  // Curricula unlock in the order of their values. With current 1, town 2 is locked because 1 < 2,
  // while towns 1 and 0 open: a town already passed stays playable.
  if (static_cast<int>(TownIntroGameManager::CurrentCurriculum()) < static_cast<int>(curriculum)) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_CONTENTS_LOCKED"), nullptr);
    return;
  }
  auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr;
  if (learning) learning->GoToExercise(learning->GetCurrentActivity(curriculum));
}

void TownCurriculumInstance::OnDestroy() {
  if (playButton) playButton->onClick.RemoveAllListeners();
}

// ---- the town scene ----

bool TownCurriculumManager::canSetRight() {
  // With eight towns the last index is 7: 6 < 7 still shows the arrow, 7 < 7 hides it.
  return *GlobalStateData::TownCurriculumIndex < kCurriculumCount - 1;
}

bool TownCurriculumManager::canSetLeft() { return *GlobalStateData::TownCurriculumIndex > 0; }

// More than a test: an accepted index is stored as well, while a refused one leaves
// currentTownIndex as it was.
bool TownCurriculumManager::IsAvailableTownIndex(int index) {
  if (index < 0 || index >= kCurriculumCount) {
    Debug::LogWarningFormat("Not available town index : {0}", index);
    return false;
  }
  currentTownIndex = index;
  return true;
}

void TownCurriculumManager::SetNextCurriculumIndex(bool addIndex) {
  int next = *GlobalStateData::TownCurriculumIndex + (addIndex ? 1 : -1);
  // The shared index moves only after the check, so a step from 7 to 8 or from 0 to -1 leaves it
  // unchanged.
  if (IsAvailableTownIndex(next)) Lessons::LessonSession::ChooseTownCurriculum(next);
}

void TownCurriculumManager::Start() {
  if (!IsAvailableTownIndex(*GlobalStateData::TownCurriculumIndex)) return GoBack();
  Initialize();
  ProfileBar::Show(true);
}

// Runs from Start and again after an arrow press. Lookup and listeners belong to the first run
// alone: adding them again would make one press move several towns. The arrows' visibility and the
// town itself are worked out anew from TownCurriculumIndex.
void TownCurriculumManager::Initialize() {
  Engine::Ref<TownCurriculumManager> self(this);
  if (firstTime_) {
    intro = ButtonOfChild(uiParent.Get(), "intro");
    right = ButtonOfChild(uiParent.Get(), "right");
    left = ButtonOfChild(uiParent.Get(), "left");
    if (intro)
      intro->onClick.AddListener([] {
        if (auto* app = AppManager::Instance()) app->NextSceneChange(SceneLevel::TownIntro);
      });
    for (auto [button, isForward] : {std::pair{right.Get(), true}, std::pair{left.Get(), false}}) {
      if (!button) continue;
      bool forward = isForward;
      button->onClick.AddListener([self, forward] {
        if (!self) return;
        self->SetNextCurriculumIndex(forward);
        self->Initialize();
      });
    }
    if (intro) intro->gameObject()->SetActive(true);
  }
  if (right) right->gameObject()->SetActive(canSetRight());
  if (left) left->gameObject()->SetActive(canSetLeft());

  Engine::GameObject* placed = nullptr;
  if (townParent) {
    // Both loops walk from the last child down. The second one shortens the child list as it
    // detaches, so counting upwards would skip children.
    for (int i = townParent->childCount() - 1; i >= 0; --i)
      Engine::Destroy(townParent->GetChild(i)->gameObject());
    // Destruction waits for the end of the frame: the old town leaves the parent now.
    for (int i = townParent->childCount() - 1; i >= 0; --i)
      townParent->GetChild(i)->SetParent(nullptr, false);
    int index = *GlobalStateData::TownCurriculumIndex;
    if (index >= 0 && index < kCurriculumCount && towns[index]) {
      placed = Engine::Instantiate(towns[index].Get(), townParent.Get());
      placed->SetActive(true);
    }
  }
  if (!placed) {
    GoBack();
    return;
  }
  playButton = PlayButtonOf(placed->transform());

  if (*GlobalStateData::isRewardsPopup)
    if (auto* bar = Lessons::QSKNaviManager::Instance()) bar->OnClickRewardButton();
  // Has to stay ahead of the reset of firstTime_, and is guarded by it so that one press goes back
  // once, however many towns were visited.
  if (firstTime_ && backBindingButton) backBindingButton->onClick.AddListener([] { GoBack(); });
  firstTime_ = false;
  initialized = true;
  if (auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr)
    learning->isPlayExercise = true;
}

void TownCurriculumManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("TownCurriculum", 0);
  auto* manager = root->gameObject()->AddComponent<TownCurriculumManager>();
  manager->townParent = MakeRect("Towns", root, {0, 0}, {1920, 1080});
  auto* ui = MakeRect("UI", root, {0, 0}, {1920, 1080});
  manager->uiParent = ui;
  // Initialize looks up "intro", "right" and "left" under uiParent, so renaming one here leaves
  // that button without its listener.
  MakeButton("intro", ui, {-860, 440}, {160, 160}, "Map");
  namespace Theme = EngineCore::UI::Theme;
  Theme::SetIcon(MakeButton("right", ui, {860, 0}, {160, 160}, ""), Theme::Icon::Next);
  // The left arrow is the right one turned round.
  Theme::SetIcon(MakeButton("left", ui, {-860, 0}, {160, 160}, ""), Theme::Icon::Next)
      ->transform()
      ->SetLocalScale({-1, 1, 1});
  auto* back = MakeButton("BackButton", root, {860, 440}, {160, 160}, "");
  Theme::SetIcon(back, Theme::Icon::Close);
  // The key binding holds the same button, so the back key ends in the same GoBack listener as a
  // tap.
  back->gameObject()->AddComponent<BackButtonKeyBinding>()->button = back;
  manager->backBindingButton = back;
  // The home scenes' bar, between the map button and the back button.
  Lessons::NavigationBar::Build(root, {{0, 480}, -660, 700});

  // One town per curriculum: a template with its play button "button/btn".
  auto* templates = MakeRect("Templates", root, {0, 0}, {0, 0});
  for (int i = 0; i < kCurriculumCount; ++i) {
    std::string name = Engine::EnumName(static_cast<CurriculumType>(i));
    auto* town = MakeRect(name, templates, {0, 0}, {1600, 900});
    auto* title = MakeText("Title", town, {0, 380}, {800, 80}, 56, name);
    title->alignment = Engine::TextAnchor::MiddleCenter;
    // The curriculum's town: three houses on the hill, the middle one the largest.
    for (int house = 0; house < 3; ++house) {
      float size = house == 1 ? 420.0f : 300.0f;
      auto* picture =
          MakeImage("House", town, {-420.0f + 420.0f * house, house == 1 ? 20.0f : -40.0f}, {size, size});
      picture->raycastTarget = false;
      Theme::SetProp(picture, Theme::Prop::House, TownLook::RoofColour(i));
    }
    auto* holder = MakeRect("button", town, {0, -300}, {300, 120});
    auto* play = MakeButton("btn", holder, {0, 0}, {300, 120}, "Play");
    Theme::StyleButton(play, Theme::kAccent);
    // The loop index serves both as curriculum value and as slot in towns, which is why
    // TownCurriculumIndex can pick the template directly.
    town->gameObject()->AddComponent<TownCurriculumInstance>()->curriculum = static_cast<CurriculumType>(i);
    manager->towns[i] = town->gameObject();
  }
  templates->gameObject()->SetActive(false);
}
