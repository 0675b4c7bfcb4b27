/*
 * Shows a number puzzle in its own scene and reports the outcome through a stored callback. The
 * show methods put the callback, the scene name and any one-time texts into statics before
 * loading, because the component reads them as soon as it is enabled. ResetChallenge then draws
 * the numbers, and OnButtonNumberCheck compares each press with the sorted list at pressCount. The
 * gate ends through CloseGate after the last right press or through OnClose, and both unload the
 * scene named in currentScene.
 */
#include "engine/popups/KidLockPopup.h"

#include <algorithm>
#include <numeric>

#include "engine/components/UITextDisplayer.h"
#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::function<void(bool)>> KidLockPopup::kidsUnlock;
Engine::PerWorld<std::string> KidLockPopup::currentScene;
Engine::PerWorld<std::string> KidLockPopup::title;
Engine::PerWorld<std::string> KidLockPopup::content;
Engine::PerWorld<bool> KidLockPopup::isTextKey;
Engine::PerWorld<std::vector<int>> KidLockPopup::numberChoiceList;
Engine::PerWorld<std::vector<int>> KidLockPopup::numberSortValueList;
Engine::PerWorld<int> KidLockPopup::pressCount;
Engine::PerWorld<bool> KidLockPopup::unLock;

void KidLockPopup::ShowKidsLockPopup(std::function<void(bool)> unlock) {
  *kidsUnlock = std::move(unlock);
  *currentScene = kSceneName;
  Engine::SceneManager::LoadSceneAsync(*currentScene, Engine::LoadSceneMode::Additive);
}

// The texts must be stored before the other overload starts the load. An empty title or content
// keeps the scene's own text, and textKey applies to both values.
void KidLockPopup::ShowKidsLockPopup(std::string titleValue, std::string contentValue,
                                     std::function<void(bool)> unlock, bool textKey) {
  *title = std::move(titleValue);
  *content = std::move(contentValue);
  *isTextKey = textKey;
  ShowKidsLockPopup(std::move(unlock));
}

void KidLockPopup::ShowTownKidsLockPopup(std::function<void(bool)> unlock) {
  *kidsUnlock = std::move(unlock);
  *currentScene = kTownSceneName;
  Engine::SceneManager::LoadSceneAsync(*currentScene, Engine::LoadSceneMode::Additive);
}

// Runs each time the gate is enabled and again after each wrong press. By the second run the title
// and content have been cleared, so the labels keep what they show.
void KidLockPopup::ResetChallenge() {
  if (*CommonGlobalStateData::appIdentificationMid == "Steam") {
    if (catBody) catBody->SetActive(false);
    if (catArm) catArm->SetActive(false);
  }
  numberChoiceList->clear();
  numberSortValueList->clear();
  *pressCount = 0;
  // Holds 1 to 99, and each drawn number is removed, so the three are distinct. Index 16 gives 17
  // first, and 98 numbers remain for the next draw.
  std::vector<int> pool(99);
  std::iota(pool.begin(), pool.end(), 1);
  for (int i = 0; i < 3; ++i) {
    // Relies on Range leaving out its upper bound, since the pool's size is not a valid index.
    int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    numberChoiceList->push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  // Drops the selection so that the button pressed last doesn't stay selected over its new number.
  if (auto* events = Engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  for (int k = 0; k < 3; ++k) {
    numberSortValueList->push_back((*numberChoiceList)[k]);
    if (numberTextArray[k]) numberTextArray[k]->SetText(Engine::Format("{0}", (*numberChoiceList)[k]));
  }
  // Only this copy is sorted; numberChoiceList keeps the order of the buttons. A draw of 17, 4, 63
  // is to be pressed as 4, 17, 63.
  std::sort(numberSortValueList->begin(), numberSortValueList->end());
  ApplyText(*title, titleText);
  ApplyText(*content, contentText);
}

// A title or body given for this showing only: a key for the label's displayer, or ready text.
void KidLockPopup::ApplyText(std::string& value, Engine::Text* label) {
  if (value.empty()) return;
  auto* displayer = label ? label->GetComponent<UITextDisplayer>() : nullptr;
  if (*isTextKey) {
    if (displayer) displayer->SetTextKey(value, false);
  } else {
    // Ready text has no key, so the displayer is switched off to leave the label to the text set
    // here.
    if (displayer) displayer->SetEnabled(false);
    if (label) label->SetText(value);
  }
  // The reference is to the static itself, so clearing it is what limits the text to one showing.
  value.clear();
}

void KidLockPopup::OnButtonNumberCheck(Engine::GameObject* textNumObj) {
  if (!gameObject()->activeSelf()) return;
  auto* label = textNumObj ? textNumObj->GetComponentInChildren<Engine::Text>(true) : nullptr;
  // The number comes from the button's caption, so captions and lists must always be changed
  // together. A missing label or a caption that isn't a number gives no value and counts as a
  // wrong press.
  auto number = label ? Engine::TryParseInt64(label->text()) : std::nullopt;
  Debug::Log("$############ OnButtonNumberCheck pressNum : " + (label ? label->text() : std::string()));
  // The bounds test has to come before the indexing. With 4, 17, 63 and a pressCount of 1, only 17
  // is accepted.
  if (number && *pressCount < static_cast<int>(numberSortValueList->size()) &&
      *number == (*numberSortValueList)[*pressCount]) {
    if (*pressCount == 2) {
      *unLock = true;
      // The callback runs while the gate is still active and its scene loaded, and KidsUnLock()
      // already returns true.
      if (*kidsUnlock) (*kidsUnlock)(true);
      CloseGate();
    }
    ++*pressCount;
  } else {
    ResetChallenge();
  }
}

// Unlike a solved gate, this one is hidden before the callback runs, so a further press during the
// callback is ignored.
void KidLockPopup::OnClose() {
  if (!gameObject()->activeSelf()) return;
  *unLock = false;
  gameObject()->SetActive(false);
  if (*kidsUnlock) (*kidsUnlock)(false);
  // The callback has run by now and may have unloaded the scene itself, hence the check.
  if (Engine::SceneManager::IsSceneLoaded(*currentScene))
    Engine::SceneManager::UnloadSceneAsync(*currentScene);
}

void KidLockPopup::CloseGate() {
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(*currentScene))
    Engine::SceneManager::UnloadSceneAsync(*currentScene);
}

namespace {

namespace Theme = EngineCore::UI::Theme;

// The cat's raised paw, in kesh's fur with pink pads, outlined as the characters are.
std::shared_ptr<Engine::Sprite> PawSprite() {
  return Theme::DrawnSprite("theme/kesh_paw", 96, 72, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color outline{0.169f, 0.184f, 0.227f, 1}, fur{0.604f, 0.647f, 0.706f, 1},
        pad{0.969f, 0.659f, 0.769f, 1};
    // Later shapes cover earlier ones. The fur is 6 smaller than the outline in both directions,
    // which leaves an even rim of 6.
    p.Ellipse({48, 36}, {44, 32}, outline);
    p.Ellipse({48, 36}, {38, 26}, fur);
    p.Ellipse({48, 28}, {13, 10}, pad);
    for (float x : {28.0f, 48.0f, 68.0f}) p.Circle({x, 48}, 6, pad);
  });
}

}  // namespace

void KidLockPopup::BuildScene(Engine::Scene) { Build(kSceneName, false); }
void KidLockPopup::BuildTownScene(Engine::Scene) { Build(kTownSceneName, true); }

// Both scenes get the same objects and wiring and differ only in scene name and panel size.
void KidLockPopup::Build(const char* sceneName, bool town) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(sceneName);
  auto* gate = root->gameObject()->AddComponent<KidLockPopup>();
  auto* panel =
      MakePanel("Panel", root, {0, 0}, town ? Engine::Vector2{900, 600} : Engine::Vector2{1000, 700});
  gate->titleText = MakeText("TitleText", panel->transform(), {0, 250}, {800, 80}, 44);
  // This key supplies the text whenever no title was passed for the showing.
  gate->titleText->gameObject()->AddComponent<UITextDisplayer>()->uiTextKey = "PARENTS_ONLY";
  gate->contentText = MakeText("ContentText", panel->transform(), {0, 150}, {800, 100}, 32);
  gate->contentText->gameObject()->AddComponent<UITextDisplayer>()->uiTextKey = "KIDS_LOCK_CONTENT";
  auto* grid = MakeRect("ButtonGrid", panel->transform(), {0, -40}, {720, 200});
  gate->buttongrid = grid->gameObject();
  for (int k = 0; k < 3; ++k) {
    auto* button =
        MakeButton("NumberButton" + std::to_string(k), grid, {-240.0f + 240.0f * k, 0}, {200, 200});
    gate->numberTextArray[k] = button->GetComponentInChildren<Engine::Text>();
    Engine::GameObject* buttonObject = button->gameObject();
    // Passing the button's own object lets one handler serve all three buttons, since it reads the
    // number from that object's label.
    button->onClick.AddListener([gate, buttonObject] { gate->OnButtonNumberCheck(buttonObject); });
  }
  auto* close = MakeButton("CloseButton", panel->transform(), {460, 310}, {80, 80});
  Theme::SetIcon(close, Theme::Icon::Close);
  close->onClick.AddListener([gate] { gate->OnClose(); });
  auto* cat = MakeImage("CatBody", panel->transform(), {-420, -250}, {200, 240});
  cat->SetSprite(Theme::CharacterSprite("kesh"));
  cat->preserveAspect = true;
  // Being a child of the cat, the paw moves and hides with it.
  auto* paw = MakeImage("CatArm", cat->transform(), {80, 40}, {80, 60});
  paw->SetSprite(PawSprite());
  paw->preserveAspect = true;
  gate->catBody = cat->gameObject();
  gate->catArm = paw->gameObject();
}
