#include "engine/widgets/Theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/widgets/SceneBuilders.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Screen.h"
#include "platform/scene/TestWorld.h"

namespace {

namespace Theme = EngineCore::UI::Theme;
namespace Build = EngineCore::UI::SceneBuilders;
using Engine::Color;

TEST(ThemeContrastTest, RatiosOfKnownPairs) {
  struct Case {
    Color a, b;
    float ratio;
  };
  // Reference values of the sRGB relative-luminance contrast formula.
  for (auto [a, b, ratio] :
       {Case{Color::white(), Color::black(), 21.0f}, Case{Color::black(), Color::black(), 1.0f},
        Case{{0.4627f, 0.4627f, 0.4627f, 1}, Color::white(), 4.54f},  // #767676
        Case{{1, 0, 0, 1}, Color::white(), 4.0f}}) {
    EXPECT_NEAR(Theme::ContrastRatio(a, b), ratio, 0.02f);
    EXPECT_NEAR(Theme::ContrastRatio(b, a), ratio, 0.02f);
  }
}

TEST(ThemeContrastTest, LabelsTakeTheInkThatStandsOutMost) {
  for (Color fill :
       {Theme::kBackground, Theme::kPanel, Theme::kButton, Theme::kAccent, Theme::kLightPanel, Color::white(),
        Color::black(), Color{1, 0.835f, 0.31f, 1}, Color{0.5f, 0.5f, 0.5f, 1}}) {
    Color ink = Theme::LabelColorOn(fill);
    Color other = ink.r > 0.5f ? Theme::kDarkInk : Theme::kLightInk;
    EXPECT_GE(Theme::ContrastRatio(ink, fill), Theme::ContrastRatio(other, fill));
  }
  // The theme's own pairs are readable.
  for (Color fill : {Theme::kBackground, Theme::kPanel, Theme::kButton, Theme::kAccent, Theme::kLightPanel})
    EXPECT_GE(Theme::ContrastRatio(Theme::LabelColorOn(fill), fill), 4.5f);
}

class ThemeSceneTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::Screen::SetResolution(400, 200);
    canvas = Build::Canvas("Canvas");
  }
  Engine::Canvas* canvas = nullptr;
};

TEST_F(ThemeSceneTest, ButtonsAreRoundedInTheirFillWithTheirLabelsInContrast) {
  auto* button = Build::Button("Ok", canvas->transform(), {0, 0}, {200, 100});
  auto* label = Build::Text("Label", button->transform(), {0, 0}, {200, 100});
  Theme::StyleButton(button, Theme::kAccent);
  auto* image = button->GetComponent<Engine::Image>();
  EXPECT_EQ(image->type, Engine::Image::Type::Sliced);
  EXPECT_EQ(Engine::Color32(image->color()), Engine::Color32(Color::white()));
  EXPECT_EQ(Engine::Color32(label->color()), Engine::Color32(Theme::LabelColorOn(Theme::kAccent)));
  EXPECT_TRUE(label->resizeTextForBestFit);

  Engine::Compositor screen(400, 200);
  screen.RenderScreen();
  // The centre in the fill, the very corner left clear.
  Engine::Color32 fill(Theme::kAccent);
  auto centre = screen.GetPixel(200, 100);
  EXPECT_EQ(centre.r, fill.r);
  EXPECT_EQ(centre.g, fill.g);
  EXPECT_EQ(screen.GetPixel(101, 51), screen.GetPixel(0, 0));
  // One sprite per fill.
  EXPECT_EQ(Theme::RoundedSprite(Theme::kAccent), Theme::RoundedSprite(Theme::kAccent));
  EXPECT_NE(Theme::RoundedSprite(Theme::kAccent), Theme::RoundedSprite(Theme::kPanel));
}

TEST_F(ThemeSceneTest, LabelsFollowWhatTheyAreDrawnOnUntilTheirColourIsSet) {
  auto* card = Build::Image("Card", canvas->transform(), {-100, 0}, {150, 150});
  Theme::StylePanel(card, Theme::kLightPanel);
  auto* onCard = Build::Text("OnCard", canvas->transform(), {-100, 0}, {100, 40});
  auto* onScreen = Build::Text("OnScreen", canvas->transform(), {100, 0}, {100, 40});
  EXPECT_EQ(Engine::Color32(onCard->color()), Engine::Color32(Theme::kDarkInk));
  EXPECT_EQ(Engine::Color32(onScreen->color()), Engine::Color32(Theme::kLightInk));

  // Moved off the card, the label takes the other ink.
  onCard->rectTransform()->SetAnchoredPosition({100, 60});
  Step();
  EXPECT_EQ(Engine::Color32(onCard->color()), Engine::Color32(Theme::kLightInk));
  // A colour set by the scene's code stays.
  onScreen->SetColor({1, 0, 0, 1});
  onScreen->rectTransform()->SetAnchoredPosition({-100, 0});
  Step();
  EXPECT_EQ(Engine::Color32(onScreen->color()), Engine::Color32(Color{1, 0, 0, 1}));
}

// The kept look answers as a fresh one after each kind of change, placed or not.
TEST_F(ThemeSceneTest, AKeptLookAnswersAsAFreshOneAfterEveryChange) {
  auto* back = Build::Image("Back", canvas->transform(), {0, 0}, {300, 150});
  auto* card = Build::Image("Card", canvas->transform(), {150, 0}, {80, 80});
  auto* label = Build::Text("Label", canvas->transform(), {0, 0}, {60, 30});
  Theme::FillsBehind kept;
  struct Change {
    const char* name;
    std::function<void()> apply;
    Color expected;
  };
  const Color red{1, 0, 0, 1}, white = Color::white(), blue{0, 0, 1, 1};
  back->SetColor(red);
  card->SetColor(blue);
  std::vector<Change> changes = {
      {"nothing", [] {}, red},
      {"the fill's colour", [&] { back->SetColor(white); }, white},
      {"a card moved under the label",
       [&] {
         card->rectTransform()->SetAnchoredPosition({10, 5});
       },
       blue},
      {"the card see-through",
       [&] {
         card->SetColor({0, 0, 1, 0.2f});
       },
       white},
      {"the card solid again", [&] { card->SetColor(blue); }, blue},
      {"the card hidden", [&] { card->gameObject()->SetActive(false); }, white},
      {"the card shown", [&] { card->gameObject()->SetActive(true); }, blue},
      {"the label moved off",
       [&] {
         label->rectTransform()->SetAnchoredPosition({0, 90});
       },
       Theme::kBackground},
      {"the back grown",
       [&] {
         back->rectTransform()->SetSizeDelta({300, 190});
       },
       white},
      {"the back disabled", [&] { back->SetEnabled(false); }, Theme::kBackground},
      {"the back enabled", [&] { back->SetEnabled(true); }, white},
  };
  for (const auto& change : changes) {
    change.apply();
    Color fresh = Theme::FillBehind(label);
    EXPECT_EQ(Engine::Color32(fresh), Engine::Color32(change.expected)) << change.name;
    EXPECT_EQ(Engine::Color32(Theme::FillBehind(label, kept)), Engine::Color32(fresh)) << change.name;
  }
}

}  // namespace
