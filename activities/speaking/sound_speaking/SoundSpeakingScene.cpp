/*
 * Builds the scene's objects in code and wires them to the manager and its steps. RegisterScene
 * gives Build to the scene manager under the scene's name. Build keeps the manager's object
 * inactive while BlankRow and BlockRow fill step 1, KeywordDisplay makes step 3, and RecordPanel
 * serves steps 2 and 4. Activating that object comes last, since its Awake checks the row against
 * the finished parts. The counts at the top size both the built rows and the limits the manager
 * checks, so the two agree.
 */
#include "activities/speaking/sound_speaking/SoundSpeakingScene.h"

#include <memory>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep1.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep2.h"
#include "activities/speaking/sound_speaking/SoundSpeakText.h"
#include "activities/speaking/sound_speaking/SoundSpeakingManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"
#include "records/detail/LineDataCollection.h"

using Lessons::ContentRowLookup;

namespace SoundSpeaking {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// These three counts drive the loops below and are copied to the manager in Build. A word needing
// more than six blanks, more than four blocks or a block of more than three letters is refused
// there, so the steps are not asked to show it.
constexpr int kBlankSlots = 6;
constexpr int kBlocks = 4;
constexpr int kLettersPerBlock = 3;
// Height of the bridge's centre. The play button, the block row and the word-complete effect are
// placed from it, so they move along when it changes.
constexpr float kBlankRowY = 97;
// The block row sits so that a placed block's local y lands on the blanks.
constexpr float kBlockRowY = kBlankRowY - SoundSpeakText::PlacedLocalY;
const Engine::Color kBlank{0.96f, 0.94f, 0.88f, 1};

// The bridge animation's end reaches step 1.
class BridgeEnd : public Engine::MonoBehaviour {
 public:
  // Set by BlankRow after the component is added, so the listener reads it when the message
  // arrives and not in Awake.
  Engine::Ref<SoundSpeakStep1> step;

 protected:
  void Awake() override {
    OnMessage("BridgeAniFinish", [this] {
      if (step) step->BridgeAniFinish();
    });
  }
};

// The kit's label keeps its ink on whatever colour the game gives the block or button beneath.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, const std::string& text) {
  auto* label = Kit::Text(name, parent, at, size);
  label->SetText(text);
  // Taps pass through the label to the button or block beneath it.
  label->raycastTarget = false;
  return label;
}

// With an empty text no label is made; the caller can then add one of its own size and keep the
// pointer, as the keyword button does.
Engine::Button* LabelledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                               Engine::Vector2 size, const std::string& text, Engine::Color fill) {
  auto* button = Kit::Button(name, parent, at, size);
  if (!text.empty()) Label("Label", button->transform(), {}, size, text);
  Theme::StyleButton(button, fill);
  return button;
}

// The play button while the word sounds: an amber face with sound waves.
std::shared_ptr<Engine::Sprite> SoundingSprite() {
  return Theme::DrawnSprite("soundspeak/sounding", 96, 96, [](EngineCore::UI::PixelPainter& p) {
    p.RoundedBox({0, 0, 96, 96}, Theme::kCornerRadius, Theme::kAccent);
    const Engine::Color ink = Theme::kDarkInk;
    // A small box and three bars, all centred on y 48 and growing to the right: 28, 44 and 60
    // high.
    p.RoundedBox({22, 36, 14, 24}, 4, ink);
    p.Line({42, 34}, {42, 62}, 5, ink);
    p.Line({54, 26}, {54, 70}, 5, ink);
    p.Line({66, 18}, {66, 78}, 5, ink);
  });
}

// The wooden bridge the blanks lie on: a deck of planks between two rails, a post at each end.
std::shared_ptr<Engine::Sprite> BridgeSprite() {
  // Drawn at 860 by 150, the size of the image that shows it in BlankRow, so the planks are not
  // stretched. The order of drawing matters: bed, planks, rails, posts, each covering the edges of
  // the one before.
  return Theme::DrawnSprite("soundspeak/bridge", 860, 150, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color rail{0.42f, 0.27f, 0.15f, 1}, seam{0.36f, 0.23f, 0.13f, 1};
    const Engine::Color planks[] = {
        {0.74f, 0.54f, 0.34f, 1}, {0.69f, 0.50f, 0.31f, 1}, {0.78f, 0.58f, 0.37f, 1}};
    // The dark bed shows through between the planks as their seams.
    p.RoundedBox({20, 14, 820, 122}, 8, seam);
    // Twenty planks, 36 wide and 40 apart, leave seams of 4. The first starts at x 30 and the
    // last, at 790, ends at 826, inside the bed's right edge at 840. The three colours repeat in
    // turn.
    for (int i = 0; i * 40 < 800; ++i)
      p.RoundedBox({30.0f + 40.0f * static_cast<float>(i), 18, 36, 114}, 4, planks[i % 3]);
    // The rails overlap the plank ends by 6 at top and bottom, hiding their rounded corners.
    p.RoundedBox({6, 126, 848, 18}, 9, rail);
    p.RoundedBox({6, 6, 848, 18}, 9, rail);
    // The posts come last and cover the rail ends, spanning x 4 to 34 and 826 to 856.
    for (float x : {4.0f, 826.0f}) {
      p.RoundedBox({x, 0, 30, 150}, 10, seam);
      p.RoundedBox({x + 5, 6, 20, 138}, 8, rail);
    }
  });
}

// Makes the block for a word's trailing part, once as the silent and once as the magic one. Both
// start hidden; the word's exception entry decides which of them, if either, is shown.
SoundSpeakBlockException* TrailingBlock(const std::string& name, Engine::Transform* row) {
  auto* image = Kit::Image(name, row, {}, {SoundSpeakText::BlockWidthPerLetter - 4, 110});
  image->raycastTarget = false;
  auto* block = image->gameObject()->AddComponent<SoundSpeakBlockException>();
  block->blockImage = image;
  block->blockText = Label("Text", image->transform(), {}, {110, 100}, "");
  block->blockText->SetFontSize(64);
  block->blankAnim = Kit::TriggerAnimator(image->gameObject(), name, {{"blank_start", 0.3f, ""}});
  image->gameObject()->SetActive(false);
  return block;
}

// Builds the bridge and what lies on it. The blanks and trailing blocks are children of the row,
// and the row of the bridge, so hiding the bridge hides them too.
void BlankRow(Engine::Transform* root, SoundSpeakStep1* step) {
  auto* bridge = Kit::Image("Bridge", root, {0, kBlankRowY}, {860, 150});
  bridge->raycastTarget = false;
  bridge->SetSprite(BridgeSprite());
  step->bridgeTrans = bridge->gameObject();
  // The "complete" animation lasts a second and ends with the message "BridgeAniFinish".
  // BridgeEnd, added to the same object just below, listens for exactly that name; if the two
  // differed, step 1 would not hear that the animation is over.
  step->bridgeAni =
      Kit::TriggerAnimator(bridge->gameObject(), "Bridge", {{"complete", 1.0f, "BridgeAniFinish"}});
  bridge->gameObject()->AddComponent<BridgeEnd>()->step = step;

  auto* row = Kit::Rect("BlankRow", bridge->transform(), {}, {860, 150});
  auto* blanks = row->gameObject()->AddComponent<SoundSpeakBlockBlankMgr>();
  for (int k = 0; k < kBlankSlots; ++k) {
    // Spreads the six blanks evenly about the centre and then shifts them all 60 to the left:
    // blank 0 lies 2.5 widths left of that shifted centre, blank 5 lies 2.5 widths right of it.
    float x = (static_cast<float>(k) - (kBlankSlots - 1) / 2.0f) * SoundSpeakText::BlockWidthPerLetter - 60;
    // The number in the name equals the blank's index in blockblanks, so blanks must be added in
    // this order. The width is 6 less than the spacing, which leaves a gap between neighbours.
    auto* image = Kit::Image(SoundSpeakText::BlankPrefix + std::to_string(k), row, {x, 0},
                             {SoundSpeakText::BlockWidthPerLetter - 6, 112});
    Theme::StylePanel(image, kBlank);
    auto* blank = image->gameObject()->AddComponent<SoundSpeakBlockBlank>();
    blank->blockText = Label("Letter", image->transform(), {}, {100, 100}, "");
    blank->blockText->SetFontSize(56);
    blank->blankAnim = Kit::TriggerAnimator(image->gameObject(), "Blank", {{"blank_start", 0.3f, ""}});
    // Hidden until a word needs it; a word of three blanks shows the first three of the six.
    image->gameObject()->SetActive(false);
    blanks->blockblanks.push_back(blank);
  }
  blanks->slienceBlock = TrailingBlock("SilenceBlock", row);
  blanks->magicBlock = TrailingBlock("MagicBlock", row);
  step->blocksBlankMgr = blanks;

  // Below the bridge's right end, clear of it; while the word sounds it lights up in amber with
  // sound waves, taking no taps.
  auto* play = Kit::Button("PlayButton", root, {385, kBlankRowY - 125}, {90, 90});
  Theme::StyleButton(play, Theme::kButton);
  Theme::SetIcon(play, Theme::Icon::Play);
  // With the sprite swap, making the button non-interactable is enough to show the sounding face.
  // Making it interactable again brings the play sign back.
  play->transition = Engine::Selectable::Transition::SpriteSwap;
  play->spriteState.disabledSprite = SoundingSprite();
  play->spriteState.selectedSprite = SoundingSprite();
  step->playButton = play;
}

// Builds the draggable blocks, the effect for a finished word and the tutorial hand. A block's
// letters, bars and effects are its children, so they travel with it during a drag.
void BlockRow(Engine::Transform* root, SoundSpeakStep1* step) {
  auto* row = Kit::Rect("BlockRow", root, {0, kBlockRowY}, {900, 130});
  auto* blocks = row->gameObject()->AddComponent<SoundSpeakBlockMgr>();
  for (int i = 0; i < kBlocks; ++i) {
    auto* image =
        Kit::Image("Block" + std::to_string(i), row, {}, {SoundSpeakText::BlockWidthPerLetter, 116});
    // The block's own face only takes the finger; its letters draw it.
    image->SetColor(Engine::Color(1, 1, 1, 0));
    auto* block = image->gameObject()->AddComponent<SoundSpeakBlockElementController>();
    // Makes the most letters a block may have and hides them all, so that one block object can
    // serve phonemes of one to three letters.
    for (int l = 0; l < kLettersPerBlock; ++l) {
      auto* face = Kit::Image("Letter" + std::to_string(l), image->transform(), {},
                              {SoundSpeakText::BlockWidthPerLetter - 4, 110});
      face->raycastTarget = false;
      auto* element = face->gameObject()->AddComponent<SoundSpeakBlockElement>();
      element->blockImage = face;
      element->blockText = Label("Text", face->transform(), {}, {110, 100}, "");
      element->blockText->SetFontSize(60);
      face->gameObject()->SetActive(false);
      block->blocksElement.push_back(element);
    }
    // Bars over blocks of several letters: entry 0 spans two letters, entry 1 spans three, each 20
    // short of the full width. A single letter has no bar, hence one entry fewer than there are
    // letters.
    for (int j = 0; j < kLettersPerBlock - 1; ++j) {
      auto* top = Kit::Image("Top" + std::to_string(j), image->transform(), {0, 50},
                             {SoundSpeakText::BlockWidthPerLetter * static_cast<float>(j + 2) - 20, 16});
      top->raycastTarget = false;
      top->gameObject()->SetActive(false);
      block->blockTopElements.push_back(top);
    }
    for (int j = 0; j < kLettersPerBlock; ++j) {
      auto* fx = Kit::Effect("Fx" + std::to_string(j), image->transform(), 0.8f);
      fx->gameObject()->SetActive(false);
      block->blockFxElements.push_back(fx->gameObject());
    }
    block->blockAnim = Kit::TriggerAnimator(image->gameObject(), "Block", {{"affordance", 0.6f, ""}});
    // The handler takes the drag and passes it to the block it is given here. Both sit on the
    // image that receives the finger.
    auto* handler = image->gameObject()->AddComponent<BlockUIDragHandler>();
    handler->currentBlock = block;
    image->gameObject()->SetActive(false);
    // The controller and its drag handler go into their lists together, so the same index means
    // the same block in both.
    blocks->blockElementControllerArray.push_back(block);
    blocks->blocksUIDragHandlers.push_back(handler);
  }
  auto* fx = Kit::Effect("WordCompleteFx", root, 1.5f);
  // The effect hangs on the step's root and not in the block row, so it is placed at the bridge's
  // height explicitly.
  fx->transform()->SetLocalPosition({0, kBlankRowY, 0});
  fx->gameObject()->SetActive(false);
  blocks->wordCompleteFx = fx->gameObject();
  step->blocksMgr = blocks;

  auto* hand = Kit::HandImage("Hand", root, {}, {70, 70});
  step->tutorialHand = Kit::TriggerAnimator(hand->gameObject(), "Hand", {});
  hand->gameObject()->SetActive(false);
}

// A recording panel of step 2 or step 4.
void RecordPanel(Engine::Transform* root, SoundSpeakStep2* step, const std::string& name, bool sentence) {
  auto* panel = Kit::Image(name, root, {0, -10}, {760, 400});
  Theme::StylePanel(panel, Theme::kLightPanel);
  panel->raycastTarget = false;
  step->step2Anim =
      Kit::TriggerAnimator(panel->gameObject(), name, {{"record_start", 0.5f, ""}, {"record_end", 0.5f, ""}});
  step->step2Trans = panel->transform();

  if (sentence) {
    auto* picture = Kit::Image("SentenceImage", panel->transform(), {-250, 60}, {180, 180});
    picture->raycastTarget = false;
    step->sentenceImage = picture;
  }
  // For a sentence the button spans x -150 to 330, just clear of the picture's right edge at -160.
  // For a keyword it is narrower and centred. The text is left empty because the label made below,
  // kept as kb->Text, is the one the step fills.
  auto* keyword = LabelledButton("KeywordButton", panel->transform(), {sentence ? 90.0f : 0.0f, 120},
                                 {sentence ? 480.0f : 360.0f, 90}, "", Theme::kButton);
  auto* kb = keyword->gameObject()->AddComponent<SoundSpeakStep2_KeywordButton>();
  kb->button = keyword;
  kb->Text = Label("Text", keyword->transform(), {}, {sentence ? 460.0f : 340.0f, 80}, "");
  kb->playingImage = keyword->GetComponent<Engine::Image>();
  kb->playingSprites = {Theme::RoundedSprite(Theme::kButton), Theme::RoundedSprite(Theme::kAccent)};
  step->keywordButton = kb;

  auto* record =
      LabelledButton("RecordButton", panel->transform(), {0, -30}, {130, 130}, "Record", Theme::kAccent);
  auto* rb = record->gameObject()->AddComponent<SoundSpeakStep2_RecordButton>();
  rb->button = record;
  rb->animator =
      Kit::TriggerAnimator(record->gameObject(), "RecordButton",
                           {{"Selected", 0.2f, ""}, {"Normal", 0.2f, ""}, {"Affordance", 1.0f, ""}});
  auto* time = Kit::Image("RecordTime", record->transform(), {0, -80}, {130, 14});
  time->raycastTarget = false;
  Theme::StylePanel(time, Theme::kButton);
  // The time bar starts empty.
  time->SetFillAmount(0);
  rb->recordingTimeIndicatorImage = time;
  rb->particles.push_back(Kit::Effect("Voice", record->transform(), 0.5f));
  step->recordButton = rb;

  auto* play =
      LabelledButton("PlayButton", panel->transform(), {-200, -30}, {100, 100}, "Play", Theme::kButton);
  auto* pb = play->gameObject()->AddComponent<SoundSpeakStep2_PlayButton>();
  pb->button = play;
  pb->buttonImage = play->GetComponent<Engine::Image>();
  pb->buttonStateSprite = {Theme::RoundedSprite(Theme::kButton), Theme::RoundedSprite(Theme::kAccent)};
  step->playButton = pb;

  auto* stamp = Kit::Image("Stamp", panel->transform(), {220, -30}, {150, 110});
  stamp->raycastTarget = false;
  auto* result = stamp->gameObject()->AddComponent<SoundSpeakStep2_Result>();
  // Stamp faces are looked up by grade, so their order must match the order of the result's
  // grades.
  result->image = stamp;
  // By grade: try again, good, awesome.
  result->sprites = {Theme::RoundedSprite(Engine::Color(0.55f, 0.55f, 0.58f, 1)),
                     Theme::RoundedSprite(Theme::kButton),
                     Theme::RoundedSprite(Engine::Color(0.25f, 0.7f, 0.3f, 1))};
  step->result = result;

  // Makes a go-on button, hidden at first. Next and done share one position, so at most one of
  // them should be visible at a time: next after the earlier keywords, done after the last.
  auto goOn = [&](const std::string& buttonName, const std::string& text) {
    auto* button =
        LabelledButton(buttonName, panel->transform(), {290, -160}, {130, 70}, text, Theme::kButton);
    auto* next = button->gameObject()->AddComponent<SoundSpeakStep_NextButton>();
    next->button = button;
    next->animator = Kit::TriggerAnimator(button->gameObject(), buttonName, {{"Affordance", 1.0f, ""}});
    button->gameObject()->SetActive(false);
    return next;
  };
  // Step 4 has a single sentence and nothing to move on to, so its nextButton stays null and code
  // shared by both steps must allow for that.
  if (!sentence) step->nextButton = goOn("NextButton", "Next");
  step->doneButton = goOn("DoneButton", "Done");

  auto* hand = Kit::HandImage("RecordHand", panel->transform(), {}, {70, 70});
  step->tutorialHand = Kit::TriggerAnimator(hand->gameObject(), "RecordHand", {{"fadein", 0.5f, ""}});
  hand->gameObject()->SetActive(false);
}

// Builds step 3 with both slot sets. Its object ends up hidden, and step 3's Open turns it on.
SoundSpeakStep3* KeywordDisplay(Engine::Transform* root) {
  auto* display = Kit::Rect("KeywordDisplay", root, {0, 40}, {900, 200});
  auto* step = display->gameObject()->AddComponent<SoundSpeakStep3>();
  // Appends to the three lists in step, since the display pairs object, animator and text by
  // index.
  auto slots = [&](int n, auto& objects, auto& anims, auto& texts) {
    for (int i = 0; i < n; ++i) {
      // Centres n slots 280 apart: two lie at -140 and 140, three at -280, 0 and 280. With slots
      // 240 wide, 40 stays free between neighbours.
      float x = (static_cast<float>(i) - (n - 1) / 2.0f) * 280;
      auto* slot =
          Kit::Image("Keyword" + std::to_string(n) + "_" + std::to_string(i), display, {x, 0}, {240, 130});
      slot->raycastTarget = false;
      Theme::StylePanel(slot, Theme::kButton);
      objects.push_back(slot->gameObject());
      anims.push_back(Kit::TriggerAnimator(slot->gameObject(), "KeywordSlot", {{"Appear", 0.5f, ""}}));
      auto* text = Label("Text", slot->transform(), {}, {220, 110}, "");
      text->SetFontSize(56);
      texts.push_back(text);
      slot->gameObject()->SetActive(false);
    }
  };
  slots(2, step->Objects_2, step->Objects_2_Anim, step->Objects_2_Text);
  slots(3, step->Objects_3, step->Objects_3_Anim, step->Objects_3_Text);
  step->completeParticle = Kit::Effect("CompleteParticle", display, 2.0f);
  step->completeParticle->gameObject()->SetActive(false);
  display->gameObject()->SetActive(false);
  return step;
}

// Assembles the scene. References are set between the two SetActive calls on the manager's object,
// so new parts the manager needs in Awake belong between them too.
void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("SoundSpeakingManager");
  // Holds back the manager's Awake. Were it to run now, the row check would find none of the four
  // steps and refuse the exercise.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<SoundSpeakingManager>();
  m->exerciseID = 10001;  // the row it plays when started on its own
  managerObject->AddComponent<LineDataCollection>();

  auto* stepOne = Kit::Rect("Step1", root, {}, {1000, 500});
  auto* step1 = stepOne->gameObject()->AddComponent<SoundSpeakStep1>();
  BlankRow(stepOne, step1);
  BlockRow(stepOne, step1);
  m->soundSpeakStep_1 = step1;
  // The row check reads these limits in Awake, so they must be set before the object is activated;
  // at their default of zero no keyword would fit.
  m->blankSlots = kBlankSlots;
  m->blockSlots = kBlocks;
  m->lettersPerBlock = kLettersPerBlock;

  m->soundSpeakStep_3 = KeywordDisplay(root);

  auto* two = Kit::Rect("Step2", root, {}, {1000, 500});
  auto* step2 = two->gameObject()->AddComponent<SoundSpeakStep2>();
  RecordPanel(two, step2, "Step2Panel", false);
  // Steps 2 and 4 are hidden once built and wait to be opened, while step 1's object stays active
  // from the start.
  two->gameObject()->SetActive(false);
  m->soundSpeakStep_2 = step2;

  auto* four = Kit::Rect("Step4", root, {}, {1000, 500});
  auto* step4 = four->gameObject()->AddComponent<SoundSpeakStep4>();
  RecordPanel(four, step4, "Step4Panel", true);
  four->gameObject()->SetActive(false);
  m->soundSpeakStep_4 = step4;

  m->backButton = Kit::BackButton(root);
  // Step 4 shares the manager's back button, which is gone from view once the sentence is done.
  step4->backButton = m->backButton;
  auto* gauge = Kit::Gauge(root);
  // One gauge for both: the manager and step 1 hold the same object, so progress shown by either
  // lands in the same place.
  m->countingUI = gauge;
  step1->countingUI = gauge;
  // Runs the manager's Awake now that the steps, limits, back button and gauge are in place.
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  // Loading uses this name, so it must stay the same as the one passed to LoadScene.
  Engine::SceneManager::RegisterScene("Sound_SpeakingActivity", &Build);
  ContentRowLookup::Use<Orvane::MasterTableSoundSpeakActivity>("MasterTableSoundSpeakActivity");
}

}  // namespace SoundSpeaking
