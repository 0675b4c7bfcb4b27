/*
 * Builds the scenes of the read and the sound memory game in code and registers them for
 * launching. Each builder lays out a canvas with its windows, popup, tutorial hand and back
 * button, and hands the references to the game's manager, which runs the play from there. Parts
 * that appear later, such as popups, effects, stamps and the hand, are built complete and then
 * switched off. Windows are stored in index order, and their positions follow from the index
 * alone.
 */
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/common/recorder/RecordButton.h"
#include "activities/quiz_memory_sorting/memory_windows/Read_MemoryGameManager.h"
#include "activities/quiz_memory_sorting/memory_windows/Sound_MemoryGame.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Theme = EngineCore::UI::Theme;

namespace Exercise_MemoryGame {

namespace Kit = Activities::SceneKit;
using Kit::Still;

namespace {

// How far below the first block of windows the second waits: out of sight at every screen shape
// from 19.5:9 to 4:3 (the tallest, 750 layout units high), and the first block out of sight once
// the second has moved up into its place.
constexpr float kStageDrop = 650;

// Twelve windows form a block of two rows of six. Index 14 is block 1, place 2: x is -375 + 300 =
// -75, and y is 70 - 650 = -580, out of sight until the blocks move.
Exercise_MemoryGameWindowItem* Window(int index, Engine::Transform* parent) {
  int stage = index / 12, place = index % 12;
  Engine::Vector2 at{-375.0f + 150.0f * (place % 6), 70.0f - 150.0f * (place / 6) - kStageDrop * stage};
  auto* button = Kit::Button("Window" + std::to_string(index), parent, at, {130, 130});
  auto* window = button->gameObject()->AddComponent<Exercise_MemoryGameWindowItem>();
  window->keywordImage = Still("Picture", button->transform(), {}, {110, 110}, Engine::Color::white());
  window->keywordBG = Still("Plate", button->transform(), {0, -45}, {120, 30}, {1, 1, 1, 0.8f});
  Theme::SetProp(window->keywordBG, Theme::Prop::Plate, {1, 0.93f, 0.75f, 1});
  window->keywordText = Kit::Text("Word", button->transform(), {0, -45}, {120, 30});
  window->selectImage = Still("Highlight", button->transform(), {}, {136, 136}, {1, 0.85f, 0.2f, 0.5f});
  window->selectImage->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  window->effect = Kit::Effect("Sparkle", button->transform());
  // Off until `ShowEffect` activates it and plays it.
  window->effect->gameObject()->SetActive(false);
  window->windowSill = Still("Sill", button->transform(), {}, {130, 130}, {0.45f, 0.65f, 0.85f, 1});
  Theme::SetProp(window->windowSill, Theme::Prop::Shutter, {0.45f, 0.65f, 0.85f, 1});
  // The listener holds a checked reference, so a tap that arrives after the window is gone does
  // nothing.
  Engine::Ref<Exercise_MemoryGameWindowItem> ref = window;
  button->onClick.AddListener([ref] {
    if (ref) ref->OnClickButton();
  });
  return window;
}

}  // namespace

// Lays out the read game: 24 windows in two blocks under one root, the count of windows left, and
// the popup for a keyword.
void BuildReadScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Theme::SetDayScene(Still("Background", root, {}, {1000, 500}, {0.93f, 0.9f, 0.8f, 1}));
  auto* windows = Kit::Rect("Windows", root, {}, {1000, 500});
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<Read_MemoryGameManager>();
  // List position and window index have to agree, since the layout and the flower pictures are
  // worked out from the index.
  for (int i = 0; i < 24; ++i) manager->read_MemoryGameWindowItems.emplace_back(Window(i, windows));
  // Where windows 12 to 15 or 12 and 13 stand when they are hidden.
  manager->flowerImages.emplace_back(
      Still("Flower10", windows, {-225, 70 - kStageDrop}, {430, 130}, {0.6f, 0.8f, 0.5f, 1}));
  // Centre -300 and width 280 span x from -440 to -160, exactly the outer edges of windows 12 and
  // 13.
  manager->flowerImages.emplace_back(
      Still("Flower11", windows, {-300, 70 - kStageDrop}, {280, 130}, {0.6f, 0.8f, 0.5f, 1}));
  for (auto& flower : manager->flowerImages) flower->gameObject()->SetActive(false);
  manager->windowsRoot = windows;
  // The same distance as the gap between the blocks: a rise of 650 brings window 12 from y -580 to
  // 70, where window 0 stood. The two values have to change together.
  manager->cameraMoveEndPos = kStageDrop;
  manager->cameraMoveDuration = 0.5f;

  // The count of windows left on a plate, readable at a glance.
  auto* counterObject = Kit::Rect("RemainedCount", root, {430, 205}, {110, 50});
  Theme::SetProp(Still("Plate", counterObject, {}, {110, 50}, Engine::Color::white()), Theme::Prop::Plate,
                 {0.98f, 0.75f, 0.2f, 1});
  auto* counter = counterObject->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = Kit::Text("Count", counterObject, {}, {100, 46});
  counter->text->SetFontSize(30);
  Theme::StyleLabel(counter->text.Get());
  manager->remainedNumberCounter = counter;

  auto* popupPanel = Still("Popup", root, {}, {420, 320}, {1, 1, 1, 0.95f});
  auto* popup = popupPanel->gameObject()->AddComponent<Exercise_MemoryGamePopup>();
  popup->keywordImage =
      Still("Picture", popupPanel->transform(), {0, 30}, {200, 200}, Engine::Color::white());
  popup->keywordText = Kit::Text("Word", popupPanel->transform(), {0, -120}, {380, 50});
  // Switched off as a whole panel; the popup's `Show` and `Hide` toggle this same object.
  popupPanel->gameObject()->SetActive(false);
  manager->read_MemoryGamePopup = popup;

  auto* hand = Still("Hand", root, {}, {60, 60}, Engine::Color::white());
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  // The pivot is the point of the picture that lands on the position given to the hand.
  hand->rectTransform()->SetPivot(Theme::kHandPivot);
  // The trigger names and the "type" parameter have to match what `ShowTutorialHand` and
  // `HideTutorialHand` set.
  auto controller = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  // `ShowTutorialHand` activates the hand before it triggers the fade.
  hand->gameObject()->SetActive(false);
  manager->handAnimator = handAnimator;
  manager->backButton = Kit::BackButton(root);
}

namespace {

// Places a window by index in rows of six with no second block: index 8 is row 1, column 2, so x
// is -75 and y is 85 - 150 = -65.
Sound_MemoryGameWindowItem* SoundWindow(int index, Engine::Transform* parent) {
  Engine::Vector2 at{-375.0f + 150.0f * static_cast<float>(index % 6),
                     85.0f - 150.0f * static_cast<float>(index / 6)};
  auto* button = Kit::Button("Window" + std::to_string(index), parent, at, {140, 140});
  auto* object = button->gameObject();
  auto* window = object->AddComponent<Sound_MemoryGameWindowItem>();
  window->animator = Kit::TriggerAnimator(object, "Window", {{"Affodence", 0.6f, ""}});
  window->skeletonGraphic =
      Kit::Figure("Skeleton", button->transform(), {{"close_state", 0.1f}, {"open", 0.3f}, {"close", 0.3f}});
  // Two picture layouts share the window: one fills all 140 units, the other is a 110 picture
  // inside a 130 frame. Each has its own image, so the choice can be made per keyword.
  auto* pictures = Kit::Rect("Pictures", button->transform(), {}, {140, 140});
  window->keywordImageFull = Still("PictureFull", pictures, {}, {140, 140}, Engine::Color::white());
  auto* framed = Kit::Rect("Framed", button->transform(), {}, {140, 140});
  Theme::SetProp(Still("Frame", framed, {}, {130, 130}, {0.85f, 0.7f, 0.5f, 1}), Theme::Prop::Frame,
                 {0.72f, 0.5f, 0.28f, 1});
  window->keywordImage = Still("Picture", framed, {}, {110, 110}, Engine::Color::white());
  auto* words = Kit::Rect("Words", button->transform(), {}, {140, 140});
  Theme::SetProp(Still("Plate", words, {}, {135, 60}, {1, 1, 1, 0.9f}), Theme::Prop::Plate,
                 {1, 0.93f, 0.75f, 1});
  window->keywordText = Kit::Text("Word", words, {}, {135, 60});
  window->selectImage = Still("Highlight", button->transform(), {}, {146, 146}, {1, 0.85f, 0.2f, 0.5f});
  window->selectImage->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  window->shutter = Still("Shutter", button->transform(), {}, {140, 140}, {0.45f, 0.65f, 0.85f, 1});
  Theme::SetProp(window->shutter, Theme::Prop::Shutter, {0.45f, 0.65f, 0.85f, 1});
  // The order sets the indexes in `effects`: 0 is the sparkle and 1 the smoke.
  for (const char* name : {"Sparkle", "Smoke"}) {
    auto* effect = Kit::Effect(name, button->transform());
    effect->gameObject()->SetActive(false);
    window->effects.emplace_back(effect);
  }
  // Checked at the tap for the same reason as in the read game's windows.
  Engine::Ref<Sound_MemoryGameWindowItem> ref = window;
  button->onClick.AddListener([ref] {
    if (ref) ref->OnClickButton();
  });
  return window;
}

}  // namespace

// The popup showing a window's picture and word, hidden until a window opens.
Sound_MemoryGamePopup* SoundPopup(Engine::Transform* root) {
  auto* popupPanel = Still("Popup", root, {}, {420, 340}, {1, 1, 1, 0.96f});
  auto* popup = popupPanel->gameObject()->AddComponent<Sound_MemoryGamePopup>();
  // As in the windows, the picture has a wide and a smaller form, here 260 by 220 and 190 by 190,
  // at the same centre.
  popup->keywordImageFull =
      Still("PictureFull", popupPanel->transform(), {0, 40}, {260, 220}, Engine::Color::white());
  popup->keywordImage =
      Still("Picture", popupPanel->transform(), {0, 40}, {190, 190}, Engine::Color::white());
  popup->keywordText = Kit::Text("Word", popupPanel->transform(), {0, -125}, {380, 50});
  popupPanel->gameObject()->SetActive(false);
  return popup;
}

// The record button below the windows, clear of them and of the screen's foot at every shape.
void RecordButton(Engine::Transform* root) {
  // Centred at -178 and 90 high, the button reaches from -223 up to -133.
  auto* recordTap = Kit::Button("RecordButton", root, {0, -178}, {90, 90});
  EngineCore::UI::Theme::StyleButton(recordTap, {0.85f, 0.3f, 0.35f, 1});
  // Adds the button's state animations to the same object that the tap button and the record
  // button component sit on.
  Kit::TriggerAnimator(recordTap->gameObject(), "RecordButton",
                       {{"Normal", 0.2f, ""}, {"Selected", 0.2f, ""}, {"Disabled", 0.2f, ""}});
  auto* button = recordTap->gameObject()->AddComponent<Speaking::RecordButton>();
  button->recordingTimeIndicatorImage =
      Still("Indicator", recordTap->transform(), {}, {100, 100}, {1, 0.85f, 0.3f, 0.6f});
  button->recordingTimeIndicatorImage->SetSprite(Theme::PropSprite(Theme::Prop::Ring));
  // A filled image shows just a part of itself, set by the fill amount, so at 0 the ring is empty
  // until time is indicated.
  button->recordingTimeIndicatorImage->type = Engine::Image::Type::Filled;
  button->recordingTimeIndicatorImage->SetFillAmount(0);
  Theme::SetIcon(recordTap, Theme::Icon::Record);
  button->particles.push_back(Kit::Effect("Voice", recordTap->transform(), 0.5f));
  // Beside the button, not over the lower windows.
  auto* bubble = Still("Bubble", recordTap->transform(), {170, 0}, {220, 60}, Engine::Color::white());
  Kit::Text("BubbleText", bubble->transform(), {}, {210, 56});
  // Hidden at first; the record button gets the whole bubble object, so its text appears and
  // disappears along with it.
  bubble->gameObject()->SetActive(false);
  button->speechBubble = bubble->gameObject();
}

// The record manager and its score stamps, hidden until a recording is scored.
Speaking::RecordManager* Recorder(Engine::Transform* root) {
  auto* recorder = Engine::GameObject::Create("RecordManager")->AddComponent<Speaking::RecordManager>();
  // The order here becomes the order of `scoreStamp`: 0 "Try again", 1 "Good", 2 "Awesome". Moving
  // an entry would change which stamp an index shows.
  const std::pair<const char*, Engine::Color> stamps[] = {{"Try again", {0.6f, 0.6f, 0.65f, 1}},
                                                          {"Good", {0.4f, 0.75f, 0.45f, 1}},
                                                          {"Awesome", {1, 0.8f, 0.2f, 1}}};
  for (const auto& [name, color] : stamps) {
    // All three stamps stand on the same spot, so they are meant to be shown one at a time.
    auto* stamp = Still(name, root, {300, 0}, {150, 150}, color);
    Theme::SetProp(stamp, Theme::Prop::Coin, color);
    auto* word = Kit::Text("Text", stamp->transform(), {}, {130, 130});
    word->SetFontSize(30);
    // The same string names the object and is the text that the player reads.
    word->SetText(name);
    Theme::StyleLabel(word);
    stamp->gameObject()->SetActive(false);
    recorder->scoreStamp.emplace_back(stamp->gameObject());
  }
  return recorder;
}

// The tutorial's hand, hidden until it shows.
Engine::Animator* HandAnimator(Engine::Transform* root) {
  auto* hand = Still("Hand", root, {}, {60, 60}, Engine::Color::white());
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  hand->rectTransform()->SetPivot(Theme::kHandPivot);
  auto controller = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  // An integer next to the two triggers, because `ShowTutorialHand` sets "type" before it fires
  // "fadein".
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

// Lays out the sound game, which adds a record button and score stamps to the windows and shows
// progress on a gauge instead of a number.
void BuildSoundScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Theme::SetDayScene(Still("Background", root, {}, {1000, 500}, {0.88f, 0.93f, 0.85f, 1}));
  // Two rows of windows, a little smaller than laid out, between the top corners' back button and
  // gauge and the record button beneath them: all apart and on the screen at every shape.
  auto* windows = Kit::Rect("Windows", root, {0, 20}, {900, 480});
  // The scale shrinks offsets as well as sizes. A second-row window at -65 lands at 20 - 58.5 =
  // -38.5 and is 126 high, so its lower edge is at -101.5, above the record button's top at -133.
  windows->SetLocalScale({0.9f, 0.9f, 1});
  auto* gameObject = Engine::GameObject::Create("GameManager");
  // The manager is added while its object is inactive, so that its startup waits until the
  // references below have been filled in.
  gameObject->SetActive(false);
  auto* manager = gameObject->AddComponent<Sound_MemoryGameManager>();
  for (int i = 0; i < kSoundWindows; ++i)
    manager->sound_MemoryGameWindowItems.emplace_back(SoundWindow(i, windows));
  manager->gaugeCountCountingUI = Kit::Gauge(root);

  manager->sound_MemoryGamePopup = SoundPopup(root);
  RecordButton(root);
  // The field named `recordButton` takes the record manager; the button itself is built by the
  // call before.
  manager->recordButton = Recorder(root);
  manager->handAnimator = HandAnimator(root);
  manager->backButton = Kit::BackButton(root);
  // Has to stay the last step: activating the object lets the manager start, and by now the
  // windows, gauge, popup, recorder, hand and back button are all set.
  gameObject->SetActive(true);
}

// Ties each scene name to its builder. Both games read the same table, so the table is registered
// once, with the row's own `Scene` function, rather than once for each scene.
void RegisterScenes() {
  Engine::SceneManager::RegisterScene(kReadSceneName, &BuildReadScene);
  Engine::SceneManager::RegisterScene(kSoundSceneName, &BuildSoundScene);
  ContentRowLookup::Use<Orvane::MasterTableCommonMemoryGame>("MasterTableCommonMemoryGame",
                                                             &Orvane::MasterInfoCommonMemoryGame::Scene);
}

}  // namespace Exercise_MemoryGame
