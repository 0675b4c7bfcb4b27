/*
 * Builds the vending scene's objects in code and registers the scene under its name together with
 * its row table. Two kinds of signal reach the game from here: clips that send a named message
 * when they end, and the coins' drag hooks, which forward to the manager. The manager's object is
 * switched off before its components are added and switched on as the last step, so the wiring in
 * between has to be complete by then. Object names are part of the contract, since a coin's drop
 * is judged by the name of what it hits.
 */
#include "activities/colour/vending/VendingScene.h"

#include <string>

#include "activities/colour/vending/VMGameManagerColor.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// The host character's animation ends that drive the game on, passed to the manager.
class VMCharacterEvents : public Engine::MonoBehaviour {
 public:
  // The game: handed by the scene once it is made.
  Engine::Ref<VMGameManagerColor> game;

 protected:
  // The handlers hold a Ref to this component and test it and `game`, so a message that comes
  // before the game is handed over, or after either is gone, does nothing. The two names must
  // match the end messages in BuildCharacter's clip table.
  void Awake() override {
    Engine::Ref<VMCharacterEvents> self = this;
    OnMessage("StartResult", [self] {
      if (self && self->game) self->game->StartResult();
    });
    OnMessage("vmResultAfter", [self] {
      if (self && self->game) self->game->vmResultAfter();
    });
  }
};

// The coins stand 100 apart, so a size of 90 leaves a gap of 10 between neighbours.
constexpr float kCoinSize = 90;

// The machine's body takes no raycasts, so that it cannot be what a dropped coin hits; the slot on
// it keeps its raycasts, as the drop test has to find it.
void BuildMachine(Engine::Transform* root) {
  auto* machine = Kit::Image("Machine", root, {200, 40}, {300, 380});
  Theme::SetProp(machine, Theme::Prop::Machine, {0.85f, 0.3f, 0.35f, 1});
  machine->raycastTarget = false;
  auto* insert = Kit::Image("Insert", machine->transform(), {90, 60}, {80, 120});
  // The coin slot.
  Theme::SetProp(insert, Theme::Prop::Slot, {0.25f, 0.25f, 0.3f, 1});
}

// The host character, whose animation ends drive the game on.
VMCharacterEvents* BuildCharacter(Engine::Transform* root, Engine::Animator*& characterAnimator) {
  auto* character = Kit::Image("Character", root, {-330, 60}, {160, 220});
  character->raycastTarget = false;
  character->SetSprite(Theme::CharacterSprite("kivo"));
  character->preserveAspect = true;
  // Each entry is a clip, its length and, for some, the message sent at its end. The three
  // reactions share vmResultAfter, so the game goes on whichever is chosen; wonder_s and
  // machine_check_s send nothing, so the game cannot wait on them.
  characterAnimator = Kit::TriggerAnimator(character->gameObject(), "VendingHost",
                                           {{"wonder_s", 0.5f},
                                            {"surprise_s", 0.8f, "StartResult"},
                                            {"machine_check_s", 0.5f},
                                            {"clap_s", 1.0f, "vmResultAfter"},
                                            {"joyful_s", 1.0f, "vmResultAfter"},
                                            {"filling_great_02_s", 1.2f, "vmResultAfter"}});
  auto* characterEvents = character->gameObject()->AddComponent<VMCharacterEvents>();
  return characterEvents;
}

// One coin of the row: a picture the child drags into the machine's slot.
void BuildCoin(int i, Engine::RectTransform* coins, Engine::RectTransform* dragLayer,
               Engine::Ref<VMGameManagerColor> game) {
  // Coin 0 stands at x -420 and coin 7 at -420 + 700 = 280, both inside the 960 wide row.
  auto* coinImage = Kit::Image("Coin" + std::to_string(i), coins,
                               {-420.0f + 100.0f * static_cast<float>(i), 0}, {kCoinSize, kCoinSize});
  Theme::SetProp(coinImage, Theme::Prop::Coin, Engine::Color::white());
  // The picture ignores raycasts, so that a press lands on the coin image that carries the drag
  // piece.
  auto* picture = Kit::Image("image", coinImage->transform(), {}, {kCoinSize - 10, kCoinSize - 10});
  picture->raycastTarget = false;
  auto* coin = coinImage->gameObject()->AddComponent<ColorCoin>();
  coin->coinImg = picture;
  auto* piece = coinImage->gameObject()->AddComponent<Activities::DragPiece>();
  piece->settings.dragParent = dragLayer;
  // `hit` is null when the coin is let go over nothing, which counts as a miss.
  piece->dropTest = [](Engine::GameObject* hit) { return hit && hit->name() == "Insert"; };
  Engine::Ref<ColorCoin> self = coin;
  // The hooks keep Refs, not bare pointers: once the game or the coin is gone, a press is refused
  // and the other hooks do nothing.
  piece->mayPress = [game, self](const Activities::DragPiece&) {
    return game && self && game->OnPress(self.Get());
  };
  piece->onBeginDrag = [game, self](Activities::DragPiece&) {
    if (game && self) game->OnBeginDrag(self.Get());
  };
  piece->onFollow = [game](Activities::DragPiece&) {
    if (game) game->OnDragMove();
  };
  // The coin goes home before the game judges the drop. A miss therefore needs no further move,
  // and a coin that went in is already back in its place when it is hidden.
  piece->onDrop = [game, self](Activities::DragPiece& p, Engine::GameObject* target, const auto&) {
    p.ReturnHome();
    if (game && self) game->OnDrop(self.Get(), target);
  };
  // No entry or picture has been given to the coin yet, so it starts hidden.
  coinImage->gameObject()->SetActive(false);
}

// Its place (290, 100) is the slot's own: the machine at (200, 40) plus the slot's offset (90,
// 60). Moving the machine or the slot means moving this too.
void BuildInsertSlot(Engine::RectTransform* managerRect) {
  auto* slot = Kit::Rect("InsertCoinAni", managerRect, {290, 100}, {100, 100});
  Kit::Image("coin_image", slot, {}, {80, 80})->raycastTarget = false;
  Kit::TriggerAnimator(slot->gameObject(), "InsertCoinAni", {{"coin_input_ani", 1.0f, "ActiveVM"}});
  slot->gameObject()->AddComponent<VMColor>();
}

// Shares the machine's x of 200 and lies in its lower half. The component is returned because the
// manager's `vmResult` is set by hand.
VMResult* BuildResult(Engine::RectTransform* managerRect) {
  auto* result = Kit::Rect("Result", managerRect, {200, -60}, {220, 220});
  Kit::Image("object", result, {}, {180, 180})->raycastTarget = false;
  Kit::TriggerAnimator(result->gameObject(), "Result", {{"cloud_ani", 1.0f, "VMResultFinish"}});
  auto* vmResult = result->gameObject()->AddComponent<VMResult>();
  vmResult->delay = 0.5f;

  return vmResult;
}

// The hand starts at y -190, the height of the coin row. The end of the clip sends TutorialEnd to
// this object, where the tutorial component sits.
void BuildTutorial(Engine::RectTransform* managerRect) {
  auto* tutorial = Kit::Rect("Tutorial", managerRect, {}, {1000, 500});
  auto* tutorialHand = Kit::Image("Hand", tutorial, {-300, -190}, {70, 70});
  tutorialHand->raycastTarget = false;
  Kit::TriggerAnimator(tutorial->gameObject(), "Tutorial", {{"tutorial", 2.0f, "TutorialEnd"}});
  tutorial->gameObject()->AddComponent<VMTutorialColor>();
}

}  // namespace

void BuildVendingScene(Engine::Scene scene) { BuildVendingScene(scene, VMGameManagerColor::coinInstCount); }

// `coinSlots` may differ from the manager's coinInstCount; a scene with seven slots is built
// without complaint here and refused by the manager's own check.
void BuildVendingScene(Engine::Scene, int coinSlots) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  BuildMachine(root);
  Engine::Animator* characterAnimator = nullptr;
  auto* characterEvents = BuildCharacter(root, characterAnimator);
  auto* burst = Kit::Effect("ResultEffect", root, 1);
  burst->gameObject()->SetActive(false);
  auto* back = Kit::BackButton(root);

  auto* managerRect = Kit::Rect("GameManager", root, {}, {1000, 500});
  auto* managerObject = managerRect->gameObject();
  // Off before the manager is added, so that its start-up does not run on a scene without coins or
  // references.
  managerObject->SetActive(false);
  managerObject->AddComponent<CountDataCollection>();
  auto* m = managerObject->AddComponent<VMGameManagerColor>();
  characterEvents->game = m;

  auto* coins = Kit::Rect("Coins", managerRect, {0, -190}, {960, 100});
  auto* dragLayer = Kit::Rect("DragLayer", managerRect, {}, {10, 10});
  for (int i = 0; i < coinSlots; ++i) BuildCoin(i, coins, dragLayer, m);
  BuildInsertSlot(managerRect);
  auto* vmResult = BuildResult(managerRect);
  BuildTutorial(managerRect);

  m->coinParent = coins;
  m->characterLoader = characterAnimator;
  m->resultEffectObj = burst->gameObject();
  m->vmResult = vmResult;
  m->backButton = back;
  // The row played when the scene is opened on its own.
  m->exerciseID = 10001;
  // Must stay last: the manager starts with this, and reads the fields set above and the objects
  // under it.
  managerObject->SetActive(true);
}

// The lambda picks the one-argument overload, so the registered scene gets the manager's own
// number of slots.
void RegisterVendingScene() {
  Engine::SceneManager::RegisterScene(kVendingSceneName,
                                      [](Engine::Scene scene) { BuildVendingScene(scene); });
  ContentRowLookup::Use<Orvane::MasterTableZentriVending>("MasterTableZentriVending");
}
