// The frame's template, built by code with the names the frame and its popup look up.
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"

namespace Lessons {

namespace {

namespace Theme = EngineCore::UI::Theme;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// Builds the popup's objects and fills the references of its component. The child names are a
// contract with SequencePopup, which finds stars and labels by path: after a rename here the
// matching text would stay unset, or the star would no longer switch, without an error.
SequencePopup* BuildPopup(Engine::Transform* parent) {
  auto* root = MakeRect("SequencePopup", parent, {0, 0}, {900, 700});
  auto* popup = root->gameObject()->AddComponent<SequencePopup>();
  auto* frame = MakeImage("frame", root, {0, 0}, {900, 700});
  Theme::StylePanel(frame, Theme::kPanel);
  popup->frame = frame->gameObject();
  popup->reactText = MakeText("reactText", root, {0, -250}, {800, 80}, 40);
  auto* stars = MakeRect("stars", root, {0, 250}, {600, 150});
  // Three stars match the default totalStarCount, at x -200, 0 and 200. Raising that count needs
  // more stars here as well.
  for (int i = 0; i < 3; ++i) {
    auto* star = MakeImage("star_" + std::to_string(i), stars, {-200.0f + 200.0f * i, 0}, {150, 150});
    star->SetSprite(Theme::IconSprite(Theme::Icon::Star));
    star->SetColor(Theme::kAccent);
  }
  popup->starsTr = stars;
  auto* badge = MakeImage("newRecord", root, {350, 250}, {150, 150});
  Theme::StylePanel(badge, Theme::kAccent);
  // The badge's word is fixed here; the popup only switches the whole badge on or off.
  MakeText("Text", badge->transform(), {0, 0}, {140, 80}, 40, "NEW")->alignment = Engine::TextAnchor::MiddleCenter;
  popup->newRecord = badge->gameObject();

  auto* score = MakeRect("scoreTr", root, {0, 0}, {800, 300});
  MakeText("score", score, {0, 50}, {400, 120}, 80);
  // The extra "parent" level is part of the path "parent/bestScore" that the popup writes to.
  MakeText("bestScore", MakeRect("parent", score, {0, -80}, {400, 80}), {0, 0}, {400, 80}, 40);
  popup->scoreTr = score;

  auto* limited = MakeRect("limitedScoreTr", root, {0, 0}, {800, 300});
  MakeText("scoreText", limited, {0, 50}, {700, 120}, 60);
  MakeText("total", MakeRect("parent", limited, {0, -80}, {400, 80}), {0, 0}, {400, 80}, 40);
  popup->limitedScoreTr = limited;

  auto* time = MakeRect("timeRecordTr", root, {0, 0}, {800, 300});
  auto* center = MakeRect("center", time, {0, 50}, {500, 120});
  MakeText("min", center, {-100, 0}, {160, 120}, 80);
  MakeText("sec", center, {100, 0}, {160, 120}, 80);
  // Nested calls make "bottom" first and "time" inside it, which gives the paths
  // "bottom/time/bestMin" and "bottom/time/bestSec".
  auto* best = MakeRect("time", MakeRect("bottom", time, {0, -80}, {500, 80}), {0, 0}, {500, 80});
  MakeText("bestMin", best, {-60, 0}, {100, 80}, 40);
  MakeText("bestSec", best, {60, 0}, {100, 80}, 40);
  popup->timeRecordTr = time;
  return popup;
}

// Builds the whole activity frame under a canvas: background, character, speech bubble, particles,
// buttons and the score popup. The manager component is added once the parts it refers to exist,
// and the root is switched on last.
Engine::GameObject* BuildFrame(Engine::Transform* parent) {
  auto* root = PopupSceneKit::MakeCanvas("Sequence", PopupSceneKit::kPopupSortingOrder - 10);
  // Without a parent the canvas stays at the top level.
  if (parent) root->SetParent(parent, false);
  root->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Made switched off, so that the frame wakes only once its parts are set.
  root->gameObject()->SetActive(false);
  auto* background = MakeImage("Background", root, {0, 0}, {2560, 1440});
  Theme::MarkPlain(background);
  // Zero alpha makes the background invisible until another colour is set.
  background->SetColor({0, 0, 0, 0});
  // The character stands left of its place (its right edge there), the bubble and the buttons
  // to its right, so none of them lies over another.
  auto* character = MakeImage("Character", root, {-1300, 0}, {600, 800});
  // The pivot at the right edge lets the 600 wide picture reach from x -1300 to the left, so it
  // grows away from the bubble when its width changes.
  character->rectTransform()->SetPivot({1, 0.5f});
  auto* bubble = MakeImage("Bubble", root, {480, 250}, {900, 300});
  Theme::StylePanel(bubble, Engine::Color::white());
  // The bubble's tail points back at the character.
  auto* tail = MakeImage("Tail", bubble->transform(), {-470, -70}, {60, 60});
  tail->SetSprite(Theme::DrawnSprite("theme/bubble_tail", 60, 60, [](EngineCore::UI::PixelPainter& p) {
    // The middle corner, at x 0, is the tip on the tail's left side, towards the character.
    const Engine::Vector2 corners[] = {{60, 60}, {0, 14}, {60, 20}};
    p.Polygon(corners, Engine::Color::white());
  }));
  // The tail is decoration and must not catch touches.
  tail->raycastTarget = false;
  auto* text = MakeText("Text", bubble->transform(), {0, 0}, {850, 260}, 48);
  // Title and under text share the bubble as a pair: with heights of 120 and centres at 60 and -60
  // they meet at the middle without overlapping. The single text takes up the same area, so
  // showing it together with the pair would print words over each other.
  auto* title = MakeText("TitleText", bubble->transform(), {0, 60}, {850, 120}, 56);
  auto* under = MakeText("UnderText", bubble->transform(), {0, -60}, {850, 120}, 40);
  // The words sit in the middle of the bubble, however many lines they take.
  for (auto* words : {text, title, under}) words->alignment = Engine::TextAnchor::MiddleCenter;
  auto* particles = MakeRect("EndingParticle", root, {0, 0}, {0, 0});
  particles->gameObject()->AddComponent<Engine::ParticleSystem>();
  auto* back = PopupSceneKit::MakeButton("BackButton", root, {200, -380}, {200, 200});
  auto* restart = PopupSceneKit::MakeButton("RestartButton", root, {480, -380}, {200, 200});
  auto* next = PopupSceneKit::MakeButton("NextButton", root, {760, -380}, {200, 200});

  auto* frame = root->gameObject()->AddComponent<SequenceManager>();
  frame->backgroundImage = background;
  frame->charImage = character;
  frame->bubbleImage = bubble;
  frame->speechBubbleText = text;
  frame->speechBubbleTextTitle = title;
  frame->speechBubbleTextUnder = under;
  frame->ending_particle = particles->gameObject();
  frame->backButton = back;
  frame->restartButton = restart;
  frame->nextButton = next;
  frame->scorePopup = BuildPopup(root);
  // Each name gives one entry with an intro and an outro picture path and a size for each, for
  // example "Sequence/kivo_intro" and "Sequence/kivo_outro", both 600 by 800. A new character
  // needs both pictures under this naming.
  for (const char* name : {"kivo", "tamsin", "rusk", "zarn"})
    frame->characterResInfos.push_back(
        {{std::string("Sequence/") + name + "_intro", std::string("Sequence/") + name + "_outro"},
         {Engine::Vector2{600, 800}, Engine::Vector2{600, 800}}});
  // The listeners hold a Ref and test it on each click, so a click does nothing once the reference
  // is empty.
  Engine::Ref<SequenceManager> self = frame;
  back->onClick.AddListener([self] {
    if (self) self->OnEndGameButton();
  });
  restart->onClick.AddListener([self] {
    if (self) self->OnRestartGameButton();
  });
  next->onClick.AddListener([self] {
    if (self) self->OnNextGameButton();
  });
  Theme::SetIcon(back, Theme::Icon::Home);
  Theme::SetIcon(restart, Theme::Icon::Restart);
  Theme::SetIcon(next, Theme::Icon::Next);
  // The buttons start at scale zero and so cannot be seen; this builder does not scale them up
  // again.
  for (auto* b : {back, restart, next}) b->transform()->SetLocalScale({0, 0, 0});
  // Must stay after the wiring above: switching on earlier would wake the manager with empty
  // references.
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

}  // namespace

// Hands over BuildFrame as a function under kTemplatePath. Code that loads the frame by that path
// depends on this having run first.
void SequenceManager::RegisterTemplate() {
  Engine::Resources::Register(kTemplatePath,
                              std::make_shared<Engine::TemplateAsset>("Sequence", &BuildFrame));
}

}  // namespace Lessons
