/*
 * Builds the whole picture-slot play in code and registers it by name, together with a question
 * picture for the sample row. BuildQuestion makes both the scene's own grid and the sample, so the
 * two share slot structure, child names and click wiring. The manager and the answer items are
 * filled in while their objects are inactive, and switched on afterwards. Places, slots and
 * answers are numbered alike from 0 to 5, and the play pairs them by that number.
 */
#include "activities/rhyme_matching/image_play/ImagePlayScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/rhyme_matching/image_play/ImagePlayAnswer.h"
#include "activities/rhyme_matching/image_play/ImagePlayManager.h"
#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ImagePlay {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

// The question picture: a day scene with its six slots at `places` (in slot order), over what
// `draw` adds to the picture.
ImagePlayQuestion* BuildQuestion(Engine::Transform* parent, const std::array<Engine::Vector2, 6>& places,
                                 const std::function<void(Engine::Transform*)>& draw = {}) {
  auto* picture = Kit::Image("Question", parent, {0, 110}, {900, 240});
  // A little smaller than the layout's width, leaving its top corners to the back button.
  picture->transform()->SetLocalScale({0.88f, 0.88f, 1});
  Theme::SetDayScene(picture, {0.85f, 0.93f, 1, 1});
  // Runs before the slots are made, so the added drawing sits behind them as earlier children.
  if (draw) draw(picture->transform());
  auto* question = picture->gameObject()->AddComponent<ImagePlayQuestion>();
  for (int i = 0; i < 6; ++i) {
    auto* slot = Kit::Button("Slot" + std::to_string(i), picture->transform(),
                             places[static_cast<std::size_t>(i)], {120, 90});
    // An empty place in the picture until its keyword's picture fills it.
    Theme::SetProp(slot->GetComponent<Engine::Image>(), Theme::Prop::Slot, {0.55f, 0.7f, 0.9f, 1});
    // Its index is still the default 0 here; ImagePlayQuestion::Init gives the real one.
    auto* item = slot->gameObject()->AddComponent<ImagePlayQuestionItem>();
    auto* on = Kit::Image("On", slot->transform(), {0, 8}, {110, 80});
    // Leaves pointer hits to the slot's own button.
    on->raycastTarget = false;
    item->on = on->gameObject();
    auto* outline = Kit::Image("Outline", slot->transform(), {}, {130, 100});
    outline->raycastTarget = false;
    Theme::SetProp(outline, Theme::Prop::Outline, {1, 0.8f, 0.2f, 1});
    item->outline = outline->gameObject();
    auto* bubble = Kit::Button("Bubble", slot->transform(), {0, -40}, {110, 36});
    // The trigger names must match those ImagePlayQuestionItem sends: Clear when the slot fills or
    // is tapped in the game, Review when the review starts.
    item->bubble =
        Kit::TriggerAnimator(bubble->gameObject(), "Bubble", {{"Clear", 0.5f, ""}, {"Review", 0.5f, ""}});
    item->bubbleText = Kit::Text("Word", bubble->transform(), {}, {110, 36});
    item->bubbleText->SetFontSize(24);
    // The listeners hold a Ref and test it, so a click that comes after the item is gone does
    // nothing.
    Engine::Ref<ImagePlayQuestionItem> ref = item;
    slot->onClick.AddListener([ref] {
      if (ref) ref->OnClickItem();
    });
    bubble->onClick.AddListener([ref] {
      if (ref) ref->OnClickBubble();
    });
    // The position in this list becomes the slot's index in Init, so slots must be added in the
    // order of the places.
    question->items.emplace_back(item);
  }
  return question;
}

// The scene's own question: two rows of three slots.
constexpr std::array<Engine::Vector2, 6> kGrid = {
    {{-300, 60}, {0, 60}, {300, 60}, {-300, -60}, {0, -60}, {300, -60}}};

// Makes a picture that takes no pointer hits, so decoration can't get in the way of the slots.
Engine::Image* Drawn(const char* name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Theme::Prop prop, Engine::Color tint) {
  auto* image = Kit::Image(name, parent, at, size);
  image->raycastTarget = false;
  Theme::SetProp(image, prop, tint);
  return image;
}

// A pond seen from the side: a sandy rim round light water, a lily pad and reeds at its end.
std::shared_ptr<Engine::Sprite> PondSprite() {
  return Theme::DrawnSprite("image_play/pond", 360, 100, [](EngineCore::UI::PixelPainter& p) {
    p.Ellipse({170, 46}, {160, 40}, {0.86f, 0.76f, 0.52f, 1});
    p.Ellipse({170, 48}, {146, 32}, {0.55f, 0.78f, 0.97f, 1});
    p.Ellipse({140, 54}, {70, 10}, {0.78f, 0.9f, 1, 1});
    p.Ellipse({250, 40}, {22, 9}, {0.35f, 0.7f, 0.3f, 1});
    // Four reeds rise from y 40 at x 318, 327, 336 and 345. The two remainders vary the lean (4,
    // 1, 4, 1) and the top (92, 84, 76, 92), so reed 2 runs from (336, 40) to (340, 76).
    for (int i = 0; i < 4; ++i) {
      float x = 318.0f + 9.0f * static_cast<float>(i);
      p.Line({x, 40}, {x + 4 - 3.0f * static_cast<float>(i % 2), 92.0f - 8.0f * static_cast<float>(i % 3)}, 4,
             {0.3f, 0.6f, 0.25f, 1});
    }
  });
}

// The sample row's own question picture: the -at words by a house (the cat at its door, the hat
// on its roof, the bat under the eaves), the -og words at a pond (the dog on its bank, the log
// floating, the frog by the reeds).
void RegisterSampleQuestion() {
  const std::string path = "ImagePlay_20001/ImagePlayQ_20001";
  // An asset already under this path wins, and a second call registers nothing new.
  if (::Resources::Load<Engine::TemplateAsset>(path)) return;
  // Registers a builder rather than finished objects; it captures nothing, so it depends on no
  // scene that exists at registration.
  Engine::Resources::Register(
      path, std::make_shared<Engine::TemplateAsset>(path, [](Engine::Transform* parent) {
        auto* root = Kit::Rect("ImagePlayQ_20001", parent, {}, {1000, 500});
        // Slots 0 to 2 stand round the house at x -230. Slots 3 to 5 go with the pond, which spans
        // x 110 to 470, with slot 3 just left of it.
        constexpr std::array<Engine::Vector2, 6> places = {
            {{-390, -55}, {-230, 75}, {-70, 60}, {60, -55}, {240, -50}, {390, 40}}};
        BuildQuestion(root, places, [](Engine::Transform* picture) {
          Drawn("House", picture, {-230, -5}, {230, 220}, Theme::Prop::House, {0.85f, 0.35f, 0.3f, 1});
          auto* pond = Kit::Image("Pond", picture, {290, -70}, {360, 100});
          pond->raycastTarget = false;
          pond->SetSprite(PondSprite());
        });
        return root->gameObject();
      }));
}

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("GameManager");
  // Stays inactive until the end of Build, so that activation finds the question, answers, UI and
  // back button already set.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ImagePlayManager>();
  m->questionRoot = Kit::Rect("QuestionRoot", root, {}, {1000, 500});
  m->question = BuildQuestion(m->questionRoot.Get(), kGrid);

  auto* answers = Kit::Rect("Answer", root, {0, -170}, {1000, 130});
  auto* answer = answers->gameObject()->AddComponent<ImagePlayAnswer>();
  for (int i = 0; i < 6; ++i) {
    // Centres run from -375 to 375 in steps of 150, for example picture 2 at -75, which spreads
    // the six evenly about the middle.
    auto* place = Kit::Rect("Answer" + std::to_string(i), answers,
                            {-375.0f + 150.0f * static_cast<float>(i), 0}, {110, 110});
    auto* affordance = Kit::Image("Affordance", place, {}, {120, 120});
    affordance->raycastTarget = false;
    affordance->gameObject()->SetActive(false);
    auto* picture = Kit::Image("Item", place, {}, {110, 110});
    // Switched off while the item is added, so its index and two images are set before it becomes
    // active.
    place->gameObject()->SetActive(false);
    auto* item = place->gameObject()->AddComponent<ImagePlayAnswerItem>();
    item->index = i;
    item->item = picture;
    item->affordance = affordance;
    place->gameObject()->SetActive(true);
    answer->items.emplace_back(item);
  }
  m->answer = answer;

  auto* uiRect = Kit::Rect("UI", root, {}, {1000, 500});
  auto* ui = uiRect->gameObject()->AddComponent<ImagePlayUI>();
  auto* finger = Kit::HandImage("Finger", uiRect, {}, {60, 60});
  finger->preserveAspect = true;
  ui->finger = finger->gameObject();
  ui->fx = Kit::Effect("ClearFX", m->question->transform(), 1)->gameObject();
  auto* finish = Kit::Button("FinishButton", uiRect, {400, -40}, {120, 60});
  auto* finishLabel = Kit::Text("Label", finish->transform(), {}, {120, 60});
  finishLabel->SetFontSize(26);
  finishLabel->SetText("Finish");
  Engine::Ref<ImagePlayManager> self = m;
  finish->onClick.AddListener([self] {
    if (self) self->OnClickFinishButton();
  });
  ui->finishButton = finish;
  m->ui = ui;
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // A separate step, because the sample is found by its resource path and is no part of what Build
  // makes.
  RegisterSampleQuestion();
  ContentRowLookup::Use<Orvane::MasterTableRhymePlay>("MasterTableRhymePlay");
}

}  // namespace ImagePlay
