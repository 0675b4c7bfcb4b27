/*
 * Builds the listening quiz scene in code: the letter pictures, the two quest panels, the game
 * counter and the bar of three examples. RegisterScene ties the builder to the scene name, and
 * Build wires the parts into the manager's fields before it switches the manager's object on. The
 * templates, child names and list orders chosen here are a contract with QuizTimeLetter and the
 * manager's parts, which are found by name, by index or by having children. After the build
 * ListenCue keeps watching the word's row and shows the loudspeaker while it is empty.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeImage.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetter.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Layout.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseBottomBar;

namespace Theme = EngineCore::UI::Theme;

namespace QuizTimeScene {

using namespace ListeningQuiz;

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;

namespace {

// A letter of the word shows at twice its picture's pixels: 56 high stands as tall as a blank.
constexpr int kLetterPixels = 56;

// `letter` in bold dark ink, as wide as it advances, on a clear picture whose baseline is the same
// for every letter, so that the word's letters line up as written.
std::shared_ptr<Engine::Sprite> LetterSprite(char letter) {
  const int height = kLetterPixels;
  std::shared_ptr<Engine::Font> font;
  // With no font the letter is still made, as a clear picture 28 wide and 56 high.
  try {
    font = Engine::Font::Default();
  } catch (...) {
    font = nullptr;
  }
  Engine::GlyphBitmap glyph;
  bool drawn = false;
  float size = 0, baseline = 0;
  int width = height / 2;
  if (font) {
    float em = font->Ascent(1) + font->Descent(1);
    // Ascent plus descent fill 95 percent of the height, 53.2 of 56; a font that reports no em
    // gets size 42 instead.
    size = em > 0 ? 0.95f * static_cast<float>(height) / em : 0.75f * static_cast<float>(height);
    // Counted from the top, and the same for every letter, as it depends on the font only. With
    // ascent 42.56 and descent 10.64 it is 1.4 + 42.56 = 43.96.
    baseline =
        (static_cast<float>(height) - font->Ascent(size) - font->Descent(size)) / 2 + font->Ascent(size);
    drawn = font->RasterizeGlyph(static_cast<char32_t>(letter), size, glyph, Engine::FontStyle::Bold);
    if (drawn) {
      float advance = font->Advance(static_cast<char32_t>(letter), size, Engine::FontStyle::Bold);
      // Wide enough for the drawn shape and for the advance: a glyph 28 wide that advances 33.2
      // gives max(34, 36) = 36.
      width = std::max(glyph.width + 6, static_cast<int>(std::ceil(advance)) + 2);
    }
  }
  std::vector<Engine::Color32> pixels(static_cast<size_t>(width * height), Engine::Color32{0, 0, 0, 0});
  if (drawn) {
    int left = (width - glyph.width) / 2;
    // glyph.top is the height of the glyph's first row above the baseline: baseline 44 and top 40
    // put it on row 4.
    int top = static_cast<int>(std::lround(baseline)) - glyph.top;
    for (int gy = 0; gy < glyph.height; ++gy)
      for (int gx = 0; gx < glyph.width; ++gx) {
        // The glyph's rows run downward and the texture's upward: row 4 from the top lands on y =
        // 56 - 1 - 4 = 51.
        int x = left + gx, y = height - 1 - (top + gy);
        // Parts that reach past the picture are cut off; without the test they would be written
        // outside the pixel list or into a neighbouring row.
        if (x < 0 || x >= width || y < 0 || y >= height) continue;
        auto coverage = glyph.coverage[static_cast<size_t>(gy * glyph.width + gx)];
        if (coverage > 0) pixels[static_cast<size_t>(y * width + x)] = Engine::Color32{45, 55, 125, coverage};
      }
  }
  auto texture = Engine::Texture2D::Create(width, height);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// The soft blue of the empty places a picture or a letter goes into.
constexpr Engine::Color kSlotTint{0.62f, 0.8f, 1, 1};

// A round orange button with a white loudspeaker sending out two waves.
std::shared_ptr<Engine::Sprite> SpeakerSprite() {
  using EngineCore::UI::PixelPainter;
  return Theme::DrawnSprite("sound_quiz_time_speaker", 160, 160, [](PixelPainter& p) {
    const Engine::Color white = Engine::Color::white();
    p.Circle({80, 78}, 78, {0.8f, 0.4f, 0.1f, 1});
    p.Circle({80, 82}, 74, {1, 0.6f, 0.18f, 1});
    p.Circle({80, 92}, 60, {1, 0.7f, 0.32f, 1});
    p.RoundedBox({34, 64, 24, 34}, 5, white);
    std::vector<Engine::Vector2> cone{{50, 81}, {84, 114}, {84, 48}};
    p.Polygon(cone, white);
    // Both waves share the centre (86, 81), level with the tip of the cone, and open 50 degrees to
    // each side.
    p.Arc({86, 81}, 20, 8, -50, 50, white);
    p.Arc({86, 81}, 36, 8, -50, 50, white);
  });
}

// A large blue question mark on a white bubble, shown on the empty picture frame.
std::shared_ptr<Engine::Sprite> QuestionMarkSprite() {
  using EngineCore::UI::PixelPainter;
  return Theme::DrawnSprite("sound_quiz_time_question", 128, 128, [](PixelPainter& p) {
    const Engine::Color ink{0.3f, 0.5f, 0.85f, 1};
    p.Circle({64, 64}, 62, {1, 1, 1, 0.9f});
    // The hook starts at -90 degrees, its lowest point at 84 - 24 = 60, which is where the stem
    // below begins.
    p.Arc({64, 84}, 24, 14, -90, 180, ink);
    p.Line({64, 60}, {64, 46}, 14, ink);
    p.Circle({64, 24}, 9, ink);
  });
}

// Shows the listening cue on the word's panel while the word's row is empty (the picture quest
// and the turn between games); the row's letters take its place during the letter quests.
class ListenCue : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> row;
  Engine::Ref<Engine::GameObject> cue;

 protected:
  void Update() override {
    if (!row || !cue) return;
    bool empty = row->childCount() == 0;
    if (cue->activeSelf() != empty) cue->SetActive(empty);
  }
};

QuizTimeImage* ImagePanel(Transform* parent) {
  // Its top left corner clear of the back button at every shape.
  auto* card = Kit::Plain("ImagePanel", parent, {-235, 0}, {300, 280}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(card, Theme::Prop::Card, {0.4f, 0.7f, 0.95f, 1});
  auto* root = card->transform();
  auto* panel = root->gameObject()->AddComponent<QuizTimeImage>();
  panel->blank = Kit::Plain("Blank_frame", root, {}, {220, 220}, {1, 1, 1, 1}, true);
  Theme::SetProp(panel->blank.Get(), Theme::Prop::Slot, kSlotTint);
  // The frame waits for the picture the child hears.
  Kit::Plain("QuestionMark", panel->blank->transform(), {}, {120, 120}, {1, 1, 1, 1}, false)
      ->SetSprite(QuestionMarkSprite());
  // Reaches 8 units past the frame on each side, (236 - 220) / 2, so that it shows around it.
  panel->outline = Kit::Plain("Outline", root, {}, {236, 236}, {1, 0.8f, 0.1f, 0.6f}, false);
  panel->outline->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  // Made last, so it is drawn over the frame and the outline.
  panel->answerImage = Kit::Plain("AnswerImage", root, {}, {220, 220}, {1, 1, 1, 1}, true);
  return panel;
}

QuizTimeLetter* LetterPanel(Transform* parent) {
  auto* card = Kit::Plain("LetterPanel", parent, {195, 0}, {560, 280}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(card, Theme::Prop::Card, {0.95f, 0.6f, 0.3f, 1});
  auto* root = card->transform();
  auto* panel = root->gameObject()->AddComponent<QuizTimeLetter>();
  // Holds nothing but the word: QuizTimeLetter::ResetUI destroys every child, and ListenCue takes
  // an empty row as its sign. The templates below therefore hang on root.
  panel->layoutParent = Kit::Plain("Row", root, {}, {540, 260}, {1, 1, 1, 0.01f}, true)->transform();
  auto* row = panel->layoutParent->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  // The group leaves sizes alone, so those set by BuildRow and AddLetter hold.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // ShowOutline knows a blank by its children and finds the highlight by the name "Outline";
  // BuildRow resizes child 0, the frame. Keep the name and the order.
  auto* blank = Kit::Plain("BlankTemplate", root, {}, {90, 110}, {1, 1, 1, 0.01f}, true);
  Theme::SetProp(Kit::Plain("Frame", blank->transform(), {}, {90, 110}, {1, 1, 1, 1}, false),
                 Theme::Prop::Slot, kSlotTint);
  auto* line = Kit::Plain("Outline", blank->transform(), {}, {100, 120}, {1, 0.8f, 0.1f, 0.6f}, false);
  line->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  line->gameObject()->SetActive(false);
  blank->gameObject()->AddComponent<QuizTimeLetterDropEvent>();
  blank->gameObject()->SetActive(false);
  panel->blankTemplate = blank->gameObject();
  // Has no children, which is how ShowOutline tells a letter from a blank. AddLetter replaces its
  // size with twice the picture's.
  auto* letter = Kit::Plain("LetterTemplate", root, {}, {80, 80}, {1, 1, 1, 1}, true);
  letter->gameObject()->SetActive(false);
  panel->letterTemplate = letter->gameObject();
  auto* word = Kit::Text("LetterTextTemplate", root, {}, {400, 250});
  word->gameObject()->SetActive(false);
  panel->letterTextTemplate = word->gameObject();

  // Until the word's row fills, the panel shows a loudspeaker: a tap speaks the keyword again, as a
  // tap on the picture frame does.
  auto* listen = Kit::Rect("Listen", root, {}, {540, 260});
  auto* speaker = Kit::Plain("ListenButton", listen, {0, 22}, {160, 160}, {1, 1, 1, 1}, true);
  speaker->SetSprite(SpeakerSprite());
  Engine::Ref<QuizTimeLetter> owner = panel;
  speaker->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([owner] {
    // The game is read at the tap, since the quiz hands it to the panel only as it wakes.
    auto* m = owner ? owner->game.Get() : nullptr;
    if (!m || m->questPanels.empty()) return;
    if (auto* image = dynamic_cast<QuizTimeImage*>(m->questPanels[0].Get())) image->OnPointerClickDelegate();
  });
  auto* caption = Kit::Text("ListenText", listen, {0, -95}, {360, 56});
  caption->SetFontSize(40);
  caption->fontStyle = Engine::FontStyle::Bold;
  caption->SetText("Listen!");
  // Sits on root and not on the cue itself, as an inactive object gets no Update and could not
  // show itself again.
  auto* cue = root->gameObject()->AddComponent<ListenCue>();
  cue->row = panel->layoutParent;
  cue->cue = listen->gameObject();
  return panel;
}

void Slot(int i, Transform* bar) {
  // Places 0, 1 and 2 stand at x = -200, 0 and 200. Build finds the slots again by these names.
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-200.0f + 200.0f * static_cast<float>(i), 0},
                         {170, 170});
  auto* image = Kit::Plain("image", slot, {}, {150, 150}, {1, 1, 1, 1}, true);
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
  // Comes before the manager is switched on, so that the letters are there when AddLetter asks for
  // them.
  RegisterLetterPictures();
  auto [canvas, root, managerObject, m] =
      StickerQuiz::OpenQuizScene<QuizTimeSoundGameManager>("QuizTimeManager", {0.8f, 0.92f, 0.98f, 1});
  m->quizCanvas = canvas;

  auto* panels = Kit::Rect("Panels", root, {0, 45}, {1000, 300});
  Kit::TriggerAnimator(panels->gameObject(), "Panels", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  // In the order of GameType, Image = 0 and Letter = 1; the listen button also counts on the
  // picture panel at 0.
  m->questPanels = {ImagePanel(panels), LetterPanel(panels)};
  m->effectPosForKeyword = Kit::Rect("EffectPosForKeyword", panels, {195, 0}, {1, 1});

  // The games left, on a gold plate with a star like the other activities' gauges.
  auto* count = Kit::Rect("GameCount", root, {400, 224}, {150, 52});
  Theme::SetProp(Kit::Plain("Plate", count, {}, {150, 52}, {1, 1, 1, 1}, false), Theme::Prop::Plate,
                 {0.98f, 0.75f, 0.2f, 1});
  auto* star = Kit::Plain("Star", count, {-40, 0}, {38, 38}, {0.85f, 0.45f, 0.05f, 1}, false);
  star->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  auto* countText = Kit::Text("Count", count, {18, 0}, {80, 50});
  countText->SetFontSize(36);
  countText->fontStyle = Engine::FontStyle::Bold;
  m->gameCountText = countText;
  Kit::Effect("CountEffect", count);
  Kit::TriggerAnimator(countText->gameObject(), "Count", {{"Decrease", 0.4f, ""}});

  auto* barRect = Kit::Rect("BottomBar", root, {0, -175}, {1000, 150});
  auto* tray = Kit::Plain("Tray", barRect, {}, {700, 150}, {1, 1, 1, 0.5f}, false);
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
  // Comes last, after the fields above are set, because the manager hands itself to its parts as
  // it wakes.
  managerObject->SetActive(true);
}

}  // namespace

// Fills in the 52 pictures of a to z in both cases. The folder has to equal the game's
// quizTimeResPath, since AddLetter builds its names from that.
void RegisterLetterPictures() {
  for (char c = 'a'; c <= 'z'; ++c)
    for (bool upper : {false, true}) {
      // In ASCII a capital is 32 below its small letter: 'a' 97 gives 'A' 65.
      char letter = upper ? static_cast<char>(c - 32) : c;
      std::string path = QuizTimeLetter::LetterPicture("SoundQuizTimeRes", letter);
      // A picture that already exists is kept and not drawn over.
      if (Engine::Resources::Load<Engine::Sprite>(path)) continue;
      auto sprite = LetterSprite(letter);
      sprite->SetName(path.substr(path.rfind('/') + 1));
      Engine::Resources::Register(path, sprite);
    }
}

void BuildScene(Engine::Scene scene) { Build(scene); }

// Only records the builder; no object is made until BuildScene is called.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kQuizTimeScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundQuizTime>("MasterTableSoundQuizTime");
}

}  // namespace QuizTimeScene
