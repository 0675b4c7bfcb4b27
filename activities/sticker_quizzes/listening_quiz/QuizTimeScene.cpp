#include "activities/sticker_quizzes/listening_quiz/QuizTimeScene.h"

#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeImage.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetter.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Font.h"
#include "records/detail/LineDataCollection.h"

namespace Theme = EngineCore::UI::Theme;

namespace QuizTimeScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;

namespace {

constexpr int kLetterPixels = 40;

// `letter` in dark ink on a clear square.
std::shared_ptr<Engine::Sprite> LetterSprite(char letter) {
  const int n = kLetterPixels;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(n * n), Engine::Color32{0, 0, 0, 0});
  Engine::GlyphBitmap glyph;
  std::shared_ptr<Engine::Font> font;
  try {
    font = Engine::Font::Default();
  } catch (...) {
    font = nullptr;
  }
  if (font && font->RasterizeGlyph(static_cast<char32_t>(letter), n * 0.8f, glyph)) {
    int left = (n - glyph.width) / 2, top = (n - glyph.height) / 2;
    for (int gy = 0; gy < glyph.height; ++gy)
      for (int gx = 0; gx < glyph.width; ++gx) {
        int x = left + gx, y = n - 1 - (top + gy);
        if (x < 0 || x >= n || y < 0 || y >= n) continue;
        if (glyph.coverage[static_cast<size_t>(gy * glyph.width + gx)] > 127)
          pixels[static_cast<size_t>(y * n + x)] = Engine::Color32{50, 60, 120, 255};
      }
  }
  auto texture = Engine::Texture2D::Create(n, n);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

Engine::Image* Plain(const char* name, Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color colour, bool taps) {
  auto* image = Kit::Image(name, parent, at, size);
  image->SetColor(colour);
  image->raycastTarget = taps;
  return image;
}

QuizTimeImage* ImagePanel(Transform* parent) {
  auto* card = Plain("ImagePanel", parent, {-250, 0}, {300, 280}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(card, Theme::Prop::Card, {0.4f, 0.7f, 0.95f, 1});
  auto* root = card->transform();
  auto* panel = root->gameObject()->AddComponent<QuizTimeImage>();
  panel->blank = Plain("Blank_frame", root, {}, {220, 220}, {0.85f, 0.85f, 0.85f, 1}, true);
  panel->blank->SetSprite(Theme::PropSprite(Theme::Prop::Slot));
  panel->outline = Plain("Outline", root, {}, {236, 236}, {1, 0.8f, 0.1f, 0.6f}, false);
  panel->outline->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  panel->answerImage = Plain("AnswerImage", root, {}, {220, 220}, {1, 1, 1, 1}, true);
  return panel;
}

QuizTimeLetter* LetterPanel(Transform* parent) {
  auto* card = Plain("LetterPanel", parent, {180, 0}, {560, 280}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(card, Theme::Prop::Card, {0.95f, 0.6f, 0.3f, 1});
  auto* root = card->transform();
  auto* panel = root->gameObject()->AddComponent<QuizTimeLetter>();
  panel->layoutParent = Plain("Row", root, {}, {540, 260}, {1, 1, 1, 0.01f}, true)->transform();
  auto* blank = Plain("BlankTemplate", root, {}, {90, 110}, {1, 1, 1, 0.01f}, true);
  Plain("Frame", blank->transform(), {}, {90, 110}, {0.85f, 0.85f, 0.85f, 1}, false)
      ->SetSprite(Theme::PropSprite(Theme::Prop::Slot));
  auto* line = Plain("Outline", blank->transform(), {}, {100, 120}, {1, 0.8f, 0.1f, 0.6f}, false);
  line->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  line->gameObject()->SetActive(false);
  blank->gameObject()->AddComponent<QuizTimeLetterDropEvent>();
  blank->gameObject()->SetActive(false);
  panel->blankTemplate = blank->gameObject();
  auto* letter = Plain("LetterTemplate", root, {}, {80, 80}, {1, 1, 1, 1}, true);
  letter->gameObject()->SetActive(false);
  panel->letterTemplate = letter->gameObject();
  auto* word = Kit::Text("LetterTextTemplate", root, {}, {400, 250});
  word->gameObject()->SetActive(false);
  panel->letterTextTemplate = word->gameObject();
  return panel;
}

void Slot(int i, Transform* bar) {
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-200.0f + 200.0f * static_cast<float>(i), 0},
                         {170, 170});
  auto* image = Plain("image", slot, {}, {150, 150}, {1, 1, 1, 1}, true);
  Kit::TriggerAnimator(image->gameObject(), "Example", {{"affordance", 0.5f, ""}});
  image->gameObject()->AddComponent<QuizTimeExample>();
  auto* txt = Kit::Text("txt", slot, {}, {200, 200});
  txt->SetFontSize(96);
  txt->raycastTarget = true;
  Kit::TriggerAnimator(txt->gameObject(), "Example", {{"affordance", 0.5f, ""}});
  txt->gameObject()->AddComponent<QuizTimeExample>();
  txt->gameObject()->SetActive(false);
}

void Build(Engine::Scene) {
  RegisterLetterPictures();
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("QuizTimeManager");
  managerObject->SetActive(false);
  managerObject->AddComponent<LineDataCollection>()->SetCanvasRect(Engine::Rect(-500, -250, 1000, 500));
  auto* m = managerObject->AddComponent<QuizTimeSoundGameManager>();
  m->quizCanvas = canvas;

  Theme::SetDayScene(Plain("Background", root, {}, {1000, 500}, {0.8f, 0.92f, 0.98f, 1}, false));
  auto* panels = Kit::Rect("Panels", root, {0, 70}, {1000, 300});
  Kit::TriggerAnimator(panels->gameObject(), "Panels", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  m->questPanels = {ImagePanel(panels), LetterPanel(panels)};
  m->effectPosForKeyword = Kit::Rect("EffectPosForKeyword", panels, {180, 0}, {1, 1});

  auto* count = Kit::Rect("GameCount", root, {440, 215}, {90, 50});
  auto* countText = Kit::Text("Count", count, {}, {90, 50});
  countText->SetFontSize(36);
  m->gameCountText = countText;
  Kit::Effect("CountEffect", count);
  Kit::TriggerAnimator(countText->gameObject(), "Count", {{"Decrease", 0.4f, ""}});

  auto* barRect = Kit::Rect("BottomBar", root, {0, -175}, {1000, 150});
  auto* tray = Plain("Tray", barRect, {}, {700, 150}, {1, 1, 1, 0.5f}, false);
  Theme::SetProp(tray, Theme::Prop::Plate, {0.85f, 0.65f, 0.45f, 1});
  auto* bar = barRect->gameObject()->AddComponent<ExerciseBottomBar>();
  bar->UI_BarList.push_back(tray->transform());
  for (int i = 0; i < 3; ++i) Slot(i, barRect);
  for (int i = 0; i < 3; ++i) bar->UI_IconList.push_back(barRect->Find("Answer_" + std::to_string(i)));
  bar->startPointForIcon = Kit::Rect("IconStart", barRect, {-900, 0}, {1, 1});
  auto* examples = barRect->gameObject()->AddComponent<QuizTimeBottomBar>();
  examples->textColors = {{0.85f, 0.2f, 0.2f, 1},  {0.15f, 0.4f, 0.85f, 1},  {0.2f, 0.6f, 0.25f, 1},
                          {0.95f, 0.55f, 0.1f, 1}, {0.55f, 0.25f, 0.75f, 1}, {0.1f, 0.6f, 0.6f, 1}};
  m->bottomBar = examples;

  m->effect = Kit::Effect("Effect", root);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterLetterPictures() {
  for (char c = 'a'; c <= 'z'; ++c)
    for (bool upper : {false, true}) {
      char letter = upper ? static_cast<char>(c - 32) : c;
      std::string path = QuizTimeLetter::LetterPicture("SoundQuizTimeRes", letter);
      if (Engine::Resources::Load<Engine::Sprite>(path)) continue;
      auto sprite = LetterSprite(letter);
      sprite->SetName(path.substr(path.rfind('/') + 1));
      Engine::Resources::Register(path, sprite);
    }
}

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kQuizTimeScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundQuizTime>("MasterTableSoundQuizTime");
}

}  // namespace QuizTimeScene
