/*
 * Drives the map on which the child picks a curriculum's town. Start wires the buttons, puts the
 * profile marker at the current curriculum's place and starts ShowMap, which turns the switched
 * objects off, waits for the welcome reward, has them turned on again and ends in MapScroll.
 * MapScroll plays the scroll animation on a first visit and then sets touchAble, from which point
 * Update counts towards the next hint. A place's button stores its index and changes the scene,
 * while the back button goes through AskExit and, on refusal, ExitCancel.
 */
#include "app/town/TownIntroGameManager.h"

#include "app/root/AppManager.h"
#include "app/town/TownLook.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/map/NavigationBar.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* kDefaultActivity = "activity.launcher.sound-lesson1-book-10001.korea.2020";

namespace Theme = EngineCore::UI::Theme;

Engine::Animator* AnimatorOf(Engine::Transform* transform) {
  return transform ? transform->gameObject()->GetComponent<Engine::Animator>() : nullptr;
}

}  // namespace

// Without a learning manager the answer is Rhyme, the lowest value, so that town 0 alone counts as
// unlocked.
CurriculumType TownIntroGameManager::CurrentCurriculum() {
  auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr;
  return learning ? learning->GetCurrentCurriculum() : CurriculumType::Rhyme;
}

int TownIntroGameManager::CameraPosIndexByCurriculum(int curriculum) {
  switch (curriculum) {
    case 0:
    case 1:
    case 2:
      return 0;
    case 3:
    case 4:
    case 5:
      return 1;
    case 6:
    case 7:
      return 2;
    default:
      Debug::LogError("Not matched curriculum info");
      return 0;
  }
}

void TownIntroGameManager::Start() {
  if (mapObject && mapObject->transform()->parent()) mapAnim = AnimatorOf(mapObject->transform()->parent());
  if (!activeSwitch) activeSwitch = Engine::FindObjectOfType<ActiveSwitch>();
  imageLoadSequence = VeskMedia::UIImageLoadSequence::FindFor(gameObject());
  Engine::Ref<TownIntroGameManager> self(this);
  if (imageLoadSequence)
    imageLoadSequence->SetLoadFinishAction([self] {
      if (self) self->TurnOnSwitch();
    });
  if (backBindingButton)
    backBindingButton->onClick.AddListener([self] {
      if (self) self->AskExit();
    });

  CurriculumType current = CurrentCurriculum();
  // The marker is placed before ShowMap starts, because it joins the active switch that ShowMap
  // turns off and on.
  if (IChildProfile::HasStore() && profilePrefab) PlaceProfileMarker(current);

  for (int i = 0; i < kCurriculumCount; ++i) {
    if (!curriculumButtons[i]) continue;
    curriculumButtons[i]->onClick.AddListener([self, i] {
      if (self) self->GoToCurriculum(i);
    });
  }
  // Read before the routine starts: MapScroll sets the preference to 1, and ShowMap needs the
  // answer from before that.
  bool firstVisit = ConfigPlayerPrefs::getInt(CONFIGIDX::SHOW_PLAYMAP) == 0;
  StartRoutine(ShowMap(firstVisit));
}

void TownIntroGameManager::PlaceProfileMarker(CurriculumType current) {
  auto* marker = Engine::Instantiate(profilePrefab.Get(), mapObject ? mapObject->transform() : nullptr);
  marker->SetActive(true);
  profileMarker = marker;
  std::string key = IChildProfile::CurrentImage();
  auto sheet = Engine::Resources::LoadAll<Engine::Sprite>(Engine::Format("Profile/{0}", "vaz_ma_img_all"));
  Engine::Image* picture = nullptr;
  // The picture is the first child of the marker's first child, Frame/Picture in BuildScene; a
  // template of another shape leaves the picture unset.
  if (marker->transform()->childCount() > 0 && marker->transform()->GetChild(0)->childCount() > 0)
    picture = marker->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
  if (sheet.empty()) {
    Debug::LogWarning("No profile image pz check");
  } else if (picture) {
    // A key that does not end in a digit (no picture yet), or a number past the sheet, shows the
    // first picture: reading it as a number would fail.
    size_t n =
        !key.empty() && key.back() >= '0' && key.back() <= '9' ? static_cast<size_t>(key.back() - '0') : 0;
    // A key ending in "_3" takes sheet[3]; the number is the last character alone, and the bound
    // check covers a shorter sheet.
    picture->SetSprite(sheet[n < sheet.size() ? n : 0]);
  }
  auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr;
  currentActivity = learning ? learning->GetCurrentActivity(current) : std::string();
  if (currentActivity.empty()) {
    currentActivity = kDefaultActivity;
    Debug::LogWarning("No Current activity pz check");
  }
  // The marker is a child of the map, not of the place, so the place is copied as a world
  // position. Clearing the local z afterwards keeps the marker in the map's plane.
  if (auto& position = profilePositions[static_cast<int>(current)]) {
    Engine::Vector3 world = position->position();
    marker->transform()->SetPosition({world.x, world.y, 0});
    Engine::Vector3 local = marker->transform()->localPosition();
    marker->transform()->SetLocalPosition({local.x, local.y, 0});
  }
  if (activeSwitch) activeSwitch->AddObject(marker, DynamicType::GAMEOBJECT);
}

void TownIntroGameManager::TurnOnSwitch() {
  if (activeSwitch) activeSwitch->TurnOnAll();
}

// Both kinds of visit take the same path: switch off, reward, switch on, MapScroll. A first visit
// also puts the two animators under the switch and holds back the loader's action, while a later
// one hands the current curriculum to the map animator and gives it a frame.
Engine::Routine TownIntroGameManager::ShowMap(bool firstVisit) {
  if (mapAnim) mapAnim->SetEnabled(true);
  if (curriculumAnim) curriculumAnim->SetEnabled(false);
  if (!firstVisit) {
    if (mapAnim) mapAnim->SetInteger("curriculum", static_cast<int>(CurrentCurriculum()));
    co_await Engine::EndOfFrame();
  } else {
    if (mapAnim) mapAnim->SetInteger("curriculum", -1);
    // Images that finish loading during the welcome reward would otherwise run TurnOnSwitch too
    // early; the action is put back after the wait.
    if (imageLoadSequence) imageLoadSequence->SetLoadFinishAction(nullptr);
    if (activeSwitch) {
      if (mapAnim) activeSwitch->AddObject(mapAnim->gameObject(), DynamicType::ANIMATOR);
      if (curriculumAnim) activeSwitch->AddObject(curriculumAnim->gameObject(), DynamicType::ANIMATOR);
    }
  }
  if (activeSwitch) activeSwitch->TurnOffAll();

  if (*GlobalStateData::isRewardsPopup)
    if (auto* bar = Lessons::QSKNaviManager::Instance()) bar->OnClickRewardButton();
  // Shared between routine and callback, so a callback that comes after the routine is gone still
  // writes to a live flag. It also covers a callback made at once: the wait then finds the flag
  // already set.
  auto finished = std::make_shared<bool>(false);
  auto onFinish = [finished](bool) { *finished = true; };
  // Without a learning manager there is no reward to wait for; onFinish is then called directly,
  // or the wait would never end.
  if (auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr)
    learning->PlayWelcomeShowReward(onFinish);
  else
    onFinish(false);
  co_await Engine::WaitUntil([&finished] { return *finished; });

  Engine::Ref<TownIntroGameManager> self(this);
  if (imageLoadSequence) {
    // The action has to be back before the loader is told to run it, since it was cleared above.
    if (firstVisit)
      imageLoadSequence->SetLoadFinishAction([self] {
        if (self) self->TurnOnSwitch();
      });
    imageLoadSequence->ExcuteLoadFinishAction();
  } else {
    // Without an image loader everything counts as loaded.
    TurnOnSwitch();
  }
  auto scroll = MapScroll();
  co_await scroll;
}

// Reads the preference itself rather than taking firstVisit, and marks the visit before the
// animation: leaving halfway still counts as seen.
Engine::Routine TownIntroGameManager::MapScroll() {
  if (ConfigPlayerPrefs::getInt(CONFIGIDX::SHOW_PLAYMAP) != 0) {
    co_await Engine::EndOfFrame();
  } else {
    ConfigPlayerPrefs::setInt(CONFIGIDX::SHOW_PLAYMAP, 1);
    if (mapAnim) mapAnim->SetEnabled(true);
    if (curriculumAnim) curriculumAnim->SetEnabled(true);
    touchAble = false;
    // A missing or disabled animator ends the wait as well, or touchAble would stay false. With
    // the 3 second clip of BuildScene, 0.99 is reached at 2.97 seconds.
    co_await Engine::WaitUntil([this] {
      return !mapAnim || !mapAnim->enabled() ||
             mapAnim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 0.99f;
    });
  }
  // Up from a profile position comes the place, then Places, whose own animator is meant here; the
  // hint animators on the places are not touched.
  if (profilePositions[0] && profilePositions[0]->parent() && profilePositions[0]->parent()->parent())
    if (auto* animator = AnimatorOf(profilePositions[0]->parent()->parent())) animator->SetEnabled(false);
  if (mapAnim) mapAnim->SetEnabled(false);
  if (curriculumAnim) curriculumAnim->SetEnabled(false);
  touchAble = true;
}

void TownIntroGameManager::Update() {
  if (!touchAble) return;
  // Time counts only while touchAble is set, so the first hint comes a full interval after the
  // scroll. The comparison is strict and the count restarts at 0.
  fTime += Engine::Time::deltaTime();
  if (fTime > kHintInterval) {
    fTime = 0;
    CurriculumAffordance();
  }
}

void TownIntroGameManager::CurriculumAffordance() {
  // The curriculum is asked for anew at each hint, so a changed answer moves the hint; the marker
  // stays where Start put it.
  auto& position = profilePositions[static_cast<int>(CurrentCurriculum())];
  if (!position) return;
  if (auto* animator = AnimatorOf(position->parent())) animator->SetTrigger("affordance");
}

void TownIntroGameManager::GoToCurriculum(int index) {
  // The index goes in before the scene change, because TownCurriculumManager::Start reads and
  // checks it; nothing is checked here.
  Lessons::LessonSession::ChooseTownCurriculum(index);
  if (auto* app = AppManager::Instance()) app->NextSceneChange(SceneLevel::TownCurriculum);
}

void TownIntroGameManager::AskExit() {
  // The hidden button and the click block last while the box is open. The yes branch clears the
  // block before quitting, the no branch undoes both through ExitCancel.
  if (backBindingButton) backBindingButton->gameObject()->SetActive(false);
  *CommonGlobalStateData::block_button_click = true;
  Engine::Ref<TownIntroGameManager> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_ASK_EXIT"),
      [] {
        *CommonGlobalStateData::block_button_click = false;
        if (auto* app = AppManager::Instance()) app->QuitApplication();
      },
      [self] {
        if (!self) return;
        // The reference is a parameter, not a capture: parameters live in the coroutine's own
        // frame, while captures sit in the lambda object, which is gone once this statement ends.
        self->StartRoutine([](Engine::Ref<TownIntroGameManager> town) -> Engine::Routine {
          co_await Engine::WaitForSeconds(0.1f);
          if (town) town->ExitCancel();
        }(self));
      });
}

void TownIntroGameManager::ExitCancel() {
  if (backBindingButton) backBindingButton->gameObject()->SetActive(true);
  *CommonGlobalStateData::block_button_click = false;
}

// ---- scene ----

void TownIntroGameManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("TownIntro", 0);
  auto* manager = root->gameObject()->AddComponent<TownIntroGameManager>();
  auto* switchObject = Engine::GameObject::Create("ActiveSwitch");
  manager->activeSwitch = switchObject->AddComponent<ActiveSwitch>();

  // The map scrolls in on the first visit: its animator sits on the map's parent.
  auto* mapRoot = MakeRect("MapRoot", root, {0, 0}, {1920, 1080});
  auto mapController = Engine::AnimatorController::Create("TownMap");
  mapController->AddParameter("curriculum", Engine::AnimatorControllerParameterType::Int);
  mapController->AddLayer("Base Layer").AddState("Scroll", Engine::AnimationClip::Create("map_scroll", 3.0f));
  auto* mapAnimator = mapRoot->gameObject()->AddComponent<Engine::Animator>();
  mapAnimator->set_runtimeAnimatorController(mapController);
  auto* map = MakeRect("Map", mapRoot, {0, 0}, {1920, 1080});
  manager->mapObject = map->gameObject();

  auto curriculumController = Engine::AnimatorController::Create("TownCurriculum");
  curriculumController->AddLayer("Base Layer")
      .AddState("Show", Engine::AnimationClip::Create("curriculum_show", 1.0f));
  auto* curricula = MakeRect("Curricula", map, {0, 0}, {1920, 1080});
  auto* curriculumAnimator = curricula->gameObject()->AddComponent<Engine::Animator>();
  curriculumAnimator->set_runtimeAnimatorController(curriculumController);
  manager->curriculumAnim = curriculumAnimator;

  // Places: each marker's parent runs the hint animation on the trigger "affordance".
  auto* places = MakeRect("Places", map, {0, 0}, {1920, 1080});
  auto placesController = Engine::AnimatorController::Create("TownPlaces");
  placesController->AddLayer("Base Layer")
      .AddState("Idle", Engine::AnimationClip::Create("places_idle", 1.0f, true));
  places->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(placesController);
  for (int i = 0; i < kCurriculumCount; ++i) {
    std::string name = Engine::EnumName(static_cast<CurriculumType>(i));
    // Spread over the layout's width with a margin: the end houses' plates stay clear of the edges.
    constexpr float kSpan = 1600;
    // Eight places stand 1600 / 7, about 228.6, apart: x runs from -800 over -571.4 to 800. At a
    // width of 200 neighbours do not overlap, and even and odd places alternate between y -100 and
    // 150.
    Engine::Vector2 at{-kSpan / 2 + kSpan / (kCurriculumCount - 1) * static_cast<float>(i),
                       (i % 2 == 0) ? -100.0f : 150.0f};
    auto* place = MakeRect(name, places, at, {200, 200});
    auto hint = Engine::AnimatorController::Create("TownHint");
    hint->AddParameter("affordance", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = hint->AddLayer("Base Layer");
    // The trigger leads to Affordance and the exit time back to Idle, so the place is ready for
    // the next trigger.
    layer.AddState("Idle", Engine::AnimationClip::Create("hint_idle", 1.0f, true))
        .AddTransition("Affordance")
        .When("affordance");
    layer.AddState("Affordance", Engine::AnimationClip::Create("hint", 1.0f))
        .AddTransition("Idle")
        .AfterExitTime();
    place->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(hint);
    // The position must stay a direct child of the place: CurriculumAffordance takes its parent
    // and MapScroll its grandparent.
    manager->profilePositions[i] = MakeRect("ProfilePosition", place, {0, 160}, {10, 10});
    // Each place is a house in its curriculum's colour, its name on a plate at its foot.
    auto* button = MakeButton("Button", place, {0, 0}, {200, 200}, name);
    Theme::SetProp(button->GetComponent<Engine::Image>(), Theme::Prop::House, TownLook::RoofColour(i));
    auto* plate = MakeImage("Plate", button->transform(), {0, -112}, {220, 64});
    // Siblings are drawn in order, so the plate goes first and lies behind the label.
    plate->transform()->SetAsFirstSibling();
    plate->raycastTarget = false;
    Theme::SetProp(plate, Theme::Prop::Plate, TownLook::PlateColour());
    auto* label = button->GetComponentInChildren<Engine::Text>();
    label->rectTransform()->SetAnchoredPosition({0, -112});
    label->rectTransform()->SetSizeDelta({200, 52});
    Theme::StyleLabel(label, TownLook::PlateColour());
    manager->curriculumButtons[i] = button;
  }

  auto* templates = MakeRect("Templates", root, {0, 0}, {0, 0});
  auto* marker = MakeRect("ProfileMarker", templates, {0, 0}, {120, 120});
  auto* frame = MakeRect("Frame", marker, {0, 0}, {120, 120});
  MakeImage("Picture", frame, {0, 0}, {100, 100});
  manager->profilePrefab = marker->gameObject();
  templates->gameObject()->SetActive(false);

  auto* back = MakeBackButton("BackButton", root, {-860, 440}, {160, 160});
  back->gameObject()->AddComponent<BackButtonKeyBinding>()->button = back;
  manager->backBindingButton = back;
  // The home scenes' bar, its avatar right of the back button.
  Lessons::NavigationBar::Build(root, {{0, 480}, -660, 800});
}
