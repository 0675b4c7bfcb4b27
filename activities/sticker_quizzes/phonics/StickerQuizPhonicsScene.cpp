#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/Layout.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseBottomBar;

namespace Theme = EngineCore::UI::Theme;

namespace StickerQuizPhonicsScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;
using StickerQuiz::kStickerQuizPhonicsScene;
using StickerQuiz::StageType;
using StickerQuiz::StickerQuizPhonicsManager;
using StickerQuiz::StickerQuizPhonicsStage;
using StickerQuiz::StkicerQuizPhonicsQuest;

namespace {

constexpr int kQuests = 4;
constexpr int kLetterPixels = 96;

// A round face in `fill` with `letter` drawn over it in `ink`; with `outlineOnly` a ring.
std::shared_ptr<Engine::Sprite> LetterPicture(char letter, Engine::Color32 fill, Engine::Color32 ink,
                                              bool outlineOnly) {
  const int n = kLetterPixels;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(n * n), Engine::Color32{0, 0, 0, 0});
  float r = n / 2.0f - 1;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f, d = std::sqrt(dx * dx + dy * dy);
      if (d <= r && (!outlineOnly || d >= r - 6)) pixels[static_cast<size_t>(y * n + x)] = fill;
    }
  if (!outlineOnly) {
    Engine::GlyphBitmap glyph;
    std::shared_ptr<Engine::Font> font;
    try {
      font = Engine::Font::Default();
    } catch (...) {
      font = nullptr;
    }
    if (font && font->RasterizeGlyph(static_cast<char32_t>(letter), n * 0.7f, glyph)) {
      int left = (n - glyph.width) / 2, top = (n - glyph.height) / 2;
      for (int gy = 0; gy < glyph.height; ++gy)
        for (int gx = 0; gx < glyph.width; ++gx) {
          int x = left + gx, y = n - 1 - (top + gy);
          if (x < 0 || x >= n || y < 0 || y >= n) continue;
          auto a = glyph.coverage[static_cast<size_t>(gy * glyph.width + gx)];
          if (a > 127) pixels[static_cast<size_t>(y * n + x)] = ink;
        }
    }
  }
  auto texture = Engine::Texture2D::Create(n, n);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

StickerQuiz::StickerQuizDropEvent* Blank(const char* name, Transform* parent, Engine::Vector2 at,
                                         Engine::Vector2 size, StageType type, bool quest) {
  auto* blank = Kit::Plain(name, parent, at, size, {1, 1, 1, 0.9f}, true);
  // A slot in a blue grey that reads on the light sky.
  Theme::SetProp(blank, Theme::Prop::Slot, {0.55f, 0.62f, 0.78f, 1});
  auto* outline = Kit::Plain("Outline", blank->transform(), {}, size + Engine::Vector2{12, 12},
                             {1, 0.8f, 0.1f, 1}, false);
  outline->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  outline->gameObject()->SetActive(false);
  auto* drop = blank->gameObject()->AddComponent<StickerQuiz::StickerQuizDropEvent>();
  drop->stageType = type;
  drop->isQuest = quest;
  return drop;
}

constexpr float kQuestSpacing = 270, kQuestY = 70;

// A quest drawn as its hidden state shows it: nothing of it is seen until its game opens it but
// the card it stands on, which shows from the start the row of words to come.
StkicerQuizPhonicsQuest* Quest(int i, Transform* parent) {
  auto* root =
      Kit::Rect("Quest_" + std::to_string(i), parent,
                {kQuestSpacing * (static_cast<float>(i) - (kQuests - 1) / 2.0f), kQuestY}, {230, 260});
  auto* card = Kit::Plain("Card", root, {0, -5}, {250, 300}, {1, 1, 1, 0.92f}, false);
  Theme::SetProp(card, Theme::Prop::Card, {0.45f, 0.7f, 0.95f, 1});
  // The picture and its blank as large as the stickers dropped on them.
  auto* keyword = Kit::Plain("Keyword", root, {0, 60}, {150, 150}, {1, 1, 1, 1}, false);
  keyword->gameObject()->SetActive(false);
  auto* imageBlank = Blank("Blank_image", root, {0, 60}, {150, 150}, StageType::Sticker, true);
  imageBlank->GetComponent<Engine::Image>()->SetEnabled(false);
  // The card and the picture stand where they are; the quest's row lays out the word under them:
  // the front text, the letter blank and the text, side by side.
  for (Engine::Component* fixed :
       {static_cast<Engine::Component*>(card), static_cast<Engine::Component*>(keyword),
        static_cast<Engine::Component*>(imageBlank)})
    fixed->gameObject()->AddComponent<Engine::LayoutElement>()->ignoreLayout = true;
  auto text = [root](const char* name) {
    auto* t = Kit::Text(name, root, {0, -70}, {100, 100});
    t->SetFontSize(44);
    t->SetEnabled(false);
  };
  text("FrontText");
  Blank("Blank_letter", root, {0, -70}, {60, 70}, StageType::Letter, true)
      ->GetComponent<Engine::Image>()
      ->SetEnabled(false);
  text("Text");
  auto* row = root->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = 2;
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  row->padding.top = 140;  // the row's middle 70 below the quest's
  return root->gameObject()->AddComponent<StkicerQuizPhonicsQuest>();
}

// The quests that serve a keyword of the row, in a row centred on the screen (clear of the back
// button); a quest beyond the last keyword is not shown.
class QuestRow : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<StkicerQuizPhonicsQuest>> quests;

 protected:
  void LateUpdate() override {
    int used = 0, opened = 0;
    for (auto& quest : quests) {
      used += quest && quest->questInfo ? 1 : 0;
      opened += quest && quest->questState != StkicerQuizPhonicsQuest::QuestState::AllHide ? 1 : 0;
    }
    // The cards of the words still to come are faint, the ones in play or done full.
    if (opened != opened_) {
      opened_ = opened;
      for (auto& quest : quests)
        if (auto* card = quest ? quest->transform()->Find("Card") : nullptr)
          if (auto* image = card->GetComponent<Engine::Image>())
            image->SetColor(
                {1, 1, 1, quest->questState == StkicerQuizPhonicsQuest::QuestState::AllHide ? 0.45f : 0.92f});
    }
    if (used == 0 || used == laidOut_) return Engine::DrawActivity::Quiet();
    laidOut_ = used;
    int k = 0;
    for (auto& quest : quests) {
      if (!quest) continue;
      bool serves = quest->questInfo.has_value();
      quest->gameObject()->SetActive(serves);
      if (!serves) continue;
      float x = kQuestSpacing * (static_cast<float>(k++) - (used - 1) / 2.0f);
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(quest->transform()))
        rect->SetAnchoredPosition({x, kQuestY});
    }
  }

 private:
  int laidOut_ = 0, opened_ = -1;
};

Transform* LetterBox(Transform* parent) {
  // The box takes a drop itself: a letter text may be dropped on it.
  auto* box = Kit::Plain("LetterBg", parent, {0, 70}, {420, 240}, {0.98f, 0.95f, 0.85f, 1}, true);
  Theme::SetProp(box, Theme::Prop::Card, {0.95f, 0.6f, 0.3f, 1});
  for (const char* name : {"Text_lower", "Text_upper"}) {
    auto* text = Kit::Text(name, box->transform(), {name[5] == 'l' ? -90.0f : 90.0f, 0}, {140, 140});
    text->SetFontSize(96);
  }
  box->transform()->Find("Text_lower")->gameObject()->AddComponent<Engine::Button>();
  box->transform()->Find("Text_lower")->GetComponent<Engine::Text>()->raycastTarget = true;
  box->transform()->Find("Text_upper")->gameObject()->SetActive(false);
  Blank("Blank_letter", box->transform(), {90, 0}, {120, 120}, StageType::Letter, false);
  Kit::TriggerAnimator(box->gameObject(), "LetterBox", {{"show", 0.5f, ""}});
  box->gameObject()->SetActive(false);
  return box->transform();
}

void Slot(int i, Transform* bar) {
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-270.0f + 180.0f * static_cast<float>(i), 0},
                         {170, 170});
  auto* shadow = Kit::Plain("shadow", slot, {0, -6}, {150, 150}, {0, 0, 0, 0.5f}, false);
  Theme::SetProp(shadow, Theme::Prop::Shadow, Engine::Color::white());
  auto controller = Kit::TriggerController("Shadow", {});
  controller->AddParameter("show", Engine::AnimatorControllerParameterType::Bool);
  shadow->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  auto* outline = Kit::Plain("outline", slot, {}, {165, 165}, {1, 1, 1, 1}, false);
  Theme::SetProp(outline, Theme::Prop::Outline, {1, 0.8f, 0.1f, 1});
  outline->gameObject()->SetActive(false);
  auto* image = Kit::Plain("image", slot, {}, {153, 153}, {1, 1, 1, 1}, true);
  Kit::TriggerAnimator(image->gameObject(), "Example", {{"affordance", 0.5f, ""}});
  image->gameObject()->AddComponent<StickerQuiz::StickerQuizExample>();
}

void Build(Engine::Scene) {
  RegisterLetterPictures();
  auto [canvas, root, managerObject, m] =
      StickerQuiz::OpenQuizScene<StickerQuizPhonicsManager>("StickerQuizManager", {0.55f, 0.78f, 0.95f, 1});
  m->canvas = canvas;

  auto* panel = Kit::Rect("GamePanel", root, {}, {1000, 500});
  auto* stage = panel->gameObject()->AddComponent<StickerQuizPhonicsStage>();
  for (int i = 0; i < kQuests; ++i) stage->quests.push_back(Quest(i, panel));
  panel->gameObject()->AddComponent<QuestRow>()->quests.assign(stage->quests.begin(), stage->quests.end());
  stage->letterBox = LetterBox(panel);
  stage->letterColors = {{0.85f, 0.2f, 0.2f, 1},
                         {0.95f, 0.55f, 0.1f, 1},
                         {0.2f, 0.6f, 0.25f, 1},
                         {0.15f, 0.4f, 0.85f, 1},
                         {0.55f, 0.25f, 0.75f, 1}};

  // The bar's stickers (170 high) and their shadows stay above the layout's foot, which is the
  // screen's foot on a screen wider than the layout.
  auto* barRect = Kit::Rect("BottomBar", panel, {0, -160}, {1000, 150});
  auto* barImage = Kit::Plain("Tray", barRect, {}, {800, 150}, {1, 1, 1, 0.5f}, false);
  Theme::SetProp(barImage, Theme::Prop::Plate, {0.85f, 0.65f, 0.45f, 1});
  auto* bar = barRect->gameObject()->AddComponent<ExerciseBottomBar>();
  bar->UI_BarList.push_back(barImage->transform());
  for (int i = 0; i < 4; ++i) Slot(i, barRect);
  for (int i = 0; i < 4; ++i) bar->UI_IconList.push_back(barRect->Find("Answer_" + std::to_string(i)));
  bar->startPointForIcon = Kit::Rect("IconStart", barRect, {-900, 0}, {1, 1});
  barRect->gameObject()->AddComponent<StickerQuiz::StickerQuizBottomBar>();

  m->effect = Kit::Effect("Effect", root);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterLetterPictures() {
  std::string folder = std::string(StickerQuizPhonicsManager::phonicsForderName) + "_res/";
  for (char c = 'a'; c <= 'z'; ++c)
    for (bool upper : {false, true}) {
      char letter = upper ? static_cast<char>(c - 32) : c;
      std::string path = folder + "quiz_phonics_btn_" + (upper ? "upper_" : "lower_") + letter;
      if (Engine::Resources::Load<Engine::Sprite>(path)) continue;
      Engine::Color32 fill = upper ? Engine::Color32{255, 214, 90, 255} : Engine::Color32{255, 255, 255, 255};
      Engine::Resources::Register(path, LetterPicture(letter, fill, {40, 60, 120, 255}, false));
      Engine::Resources::Register(path + "_outline", LetterPicture(letter, {255, 160, 0, 255}, {}, true));
    }
}

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kStickerQuizPhonicsScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriQuiz>("MasterTableZentriQuiz");
}

}  // namespace StickerQuizPhonicsScene
