/*
 * Checks the theme's contrast maths, its styling of buttons, labels and panels, and the pictures
 * it draws. Most tests build a small scene on a canvas in a fresh test world, change it, let a
 * frame pass where the label or button updates by frame, and compare the outcome. Colours are
 * compared as Color32, so float rounding below one byte step does not matter; what really reaches
 * the screen is read back through a Compositor. The scene fixtures choose the screen size, and
 * with it how canvas units map to the pixels the tests read. Sprites are compared by pointer where
 * one shared sprite is expected, and by pixels where two pictures have to differ.
 */
#include "engine/widgets/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"

namespace {

namespace Theme = EngineCore::UI::Theme;
namespace Build = EngineCore::UI::SceneBuilders;
using Engine::Color;

// The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances: white on black gives
// 1.05 / 0.05 = 21, and pure red, of luminance 0.2126, gives 1.05 / 0.2626 = about 4.0 against
// white.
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
    // Swapping the pair must not change the ratio, since callers pass ink and fill in either
    // order.
    EXPECT_NEAR(Theme::ContrastRatio(b, a), ratio, 0.02f);
  }
}

TEST(ThemeContrastTest, LabelsTakeTheInkThatStandsOutMost) {
  // The list holds the theme's own fills, both extremes and a mid grey, where the two inks come
  // closest to each other and a wrong threshold would show first.
  for (Color fill :
       {Theme::kBackground, Theme::kPanel, Theme::kButton, Theme::kAccent, Theme::kLightPanel, Color::white(),
        Color::black(), Color{1, 0.835f, 0.31f, 1}, Color{0.5f, 0.5f, 0.5f, 1}}) {
    Color ink = Theme::LabelColorOn(fill);
    // Tells which ink came back by its red channel alone, so this holds while the light ink's red
    // stays above 0.5 and the dark ink's does not.
    Color other = ink.r > 0.5f ? Theme::kDarkInk : Theme::kLightInk;
    // At least as good, not strictly better: on a fill where both inks tie, either one is
    // accepted.
    EXPECT_GE(Theme::ContrastRatio(ink, fill), Theme::ContrastRatio(other, fill));
  }
  // The theme's own pairs are readable.
  for (Color fill : {Theme::kBackground, Theme::kPanel, Theme::kButton, Theme::kAccent, Theme::kLightPanel})
    EXPECT_GE(Theme::ContrastRatio(Theme::LabelColorOn(fill), fill), 4.5f);
}

// Gives each test a new canvas on a 400 by 200 screen. Kit canvases are 1000 units wide at this
// 2:1 shape, so one unit is 0.4 pixels here: a 200 by 100 button covers 80 by 40 pixels. Positions
// are measured from the canvas centre, which is pixel (200, 100).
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
  // The fill is painted into the sprite, and the image's colour multiplies it, so anything but
  // white here would tint the fill a second time.
  EXPECT_EQ(Engine::Color32(image->color()), Engine::Color32(Color::white()));
  EXPECT_EQ(Engine::Color32(label->color()), Engine::Color32(Theme::LabelColorOn(Theme::kAccent)));
  EXPECT_TRUE(label->resizeTextForBestFit);

  Engine::Compositor screen(400, 200);
  screen.RenderScreen();
  // The centre in the fill, the very corner left clear: there the screen shows what it shows
  // without the button.
  Engine::Color32 fill(Theme::kAccent);
  auto centre = screen.GetPixel(200, 100);
  EXPECT_EQ(centre.r, fill.r);
  EXPECT_EQ(centre.g, fill.g);
  // The world corners serve as screen pixels here. The first one is the bottom left, about (160,
  // 80) for this button, and one pixel inwards gives (161, 81), which is within the button's box
  // but outside its rounded outline.
  Engine::Vector3 corners[4];
  button->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
  int cornerX = static_cast<int>(corners[0].x) + 1, cornerY = static_cast<int>(corners[0].y) + 1;
  // The same corner is rendered again with the button hidden. Comparing the two screens avoids
  // assuming what colour lies behind the button.
  button->gameObject()->SetActive(false);
  Engine::Compositor without(400, 200);
  without.RenderScreen();
  EXPECT_EQ(screen.GetPixel(cornerX, cornerY), without.GetPixel(cornerX, cornerY));
  button->gameObject()->SetActive(true);
  // One sprite per fill.
  EXPECT_EQ(Theme::RoundedSprite(Theme::kAccent), Theme::RoundedSprite(Theme::kAccent));
  // The fill has to be part of what identifies a sprite; sharing one between fills would show a
  // button in another button's colour.
  EXPECT_NE(Theme::RoundedSprite(Theme::kAccent), Theme::RoundedSprite(Theme::kPanel));
}

// Writes a colour as #RRGGBB for the failure messages, leaving out alpha; white becomes #FFFFFF.
std::string Hex(Color c) {
  Engine::Color32 b(c);
  // Exactly enough room: the hash sign, six digits and the closing zero. Each channel is a byte,
  // so two digits hold it.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", b.r, b.g, b.b);
  return text;
}

// On a screen of the layout's own size, one canvas unit is one pixel.
class ThemeButtonLookTest : public Engine::TestWorld {
 protected:
  // At 1000 by 500 the pixel positions in the test can be worked out straight from the layout
  // sizes, with the canvas centre at pixel (500, 250).
  void SetUp() override {
    TestWorld::SetUp();
    Engine::Screen::SetResolution(1000, 500);
    canvas = Build::Canvas("Canvas");
  }
  Engine::Canvas* canvas = nullptr;
};

// A button stands out from a dark screen and a light one alike, by its fill or by its rim, and it
// still stands out while it takes no taps: dimmed, not faded into what lies beneath it, its icon
// readable on it.
TEST_F(ThemeButtonLookTest, ButtonsStandOutOnDarkAndLightScreensAlsoWhileTheyTakeNoTaps) {
  auto* ground = Build::Image("Ground", canvas->transform(), {0, 0}, {1000, 500});
  // A plain image draws flat in its own colour, so the screen beneath the button is exactly the
  // colour the contrast is measured against.
  Theme::MarkPlain(ground);
  for (Color under : {Theme::kBackground, Theme::kPanel, Color::white(), Theme::kLightPanel}) {
    ground->SetColor(under);
    for (Color fill : {Theme::kButton, Theme::kAccent, Theme::kLightPanel, Theme::kPanel}) {
      auto* button = Build::Button("Play", canvas->transform(), {0, 0}, {300, 150});
      Theme::StyleButton(button, fill);
      auto* icon = Theme::SetIcon(button, Theme::Icon::Play);
      // The most a button's edge or its middle stands out from the screen beneath it.
      auto standsOut = [&] {
        // Renders anew at each call, so the same lambda measures the button both enabled and
        // disabled. The 300 by 150 button spans x 350 to 650 and y 175 to 325: (351, 250) lies on
        // its left rim, and (500, 300) on its fill, 50 pixels off the middle where the icon sits.
        Engine::Compositor screen(1000, 500);
        screen.RenderScreen();
        Color edge(screen.GetPixel(351, 250)), middle(screen.GetPixel(500, 300));
        // Either one is enough. With a panel fill on a panel-coloured ground the middle hardly
        // differs from the ground, and the rim has to carry the contrast.
        return std::max(Theme::ContrastRatio(edge, under), Theme::ContrastRatio(middle, under));
      };
      EXPECT_GE(standsOut(), Theme::kReadableContrast) << Hex(fill) << " on " << Hex(under);
      button->SetInteractable(false);
      // Time passes before measuring, so a tint that fades over several frames has settled and the
      // check does not catch a half-dimmed button.
      StepSeconds(0.3f);
      EXPECT_GE(standsOut(), Theme::kDimmedContrast) << Hex(fill) << " off, on " << Hex(under);
      // Its icon reads on its dimmed fill.
      auto* face = button->GetComponent<Engine::Image>();
      // The disabled look is a tint on the renderer, apart from the image's own colour. What is
      // seen is fill times tint in each channel: a fill of 0.8 under a tint of 0.5 shows as 0.4.
      // The alpha must stay near 1, or the ground would shine through and this product would no
      // longer be the colour shown.
      Color dimmed = face->rendererColor();
      Color shown{fill.r * dimmed.r, fill.g * dimmed.g, fill.b * dimmed.b, 1};
      EXPECT_NEAR(dimmed.a, 1.0f, 0.01f);
      EXPECT_GE(Theme::ContrastRatio(icon->color(), shown), Theme::kReadableContrast) << Hex(fill);
      // All the buttons stand on the same spot, so each has to be gone before the next is built,
      // or the next one would be drawn over it instead of over the ground.
      Engine::DestroyImmediate(button->gameObject());
    }
  }
}

TEST_F(ThemeSceneTest, LabelsFollowWhatTheyAreDrawnOnUntilTheirColourIsSet) {
  // The card spans x from -175 to -25, so the label at -100 lies on it and the one at 100 lies on
  // the bare screen.
  auto* card = Build::Image("Card", canvas->transform(), {-100, 0}, {150, 150});
  Theme::StylePanel(card, Theme::kLightPanel);
  auto* onCard = Build::Text("OnCard", canvas->transform(), {-100, 0}, {100, 40});
  auto* onScreen = Build::Text("OnScreen", canvas->transform(), {100, 0}, {100, 40});
  // No frame has passed yet: a label takes the right ink as soon as it is built, so it does not
  // show one frame in the wrong colour.
  EXPECT_EQ(Engine::Color32(onCard->color()), Engine::Color32(Theme::kDarkInk));
  EXPECT_EQ(Engine::Color32(onScreen->color()), Engine::Color32(Theme::kLightInk));

  // Moved off the card, the label takes the other ink.
  onCard->rectTransform()->SetAnchoredPosition({100, 60});
  Step();
  EXPECT_EQ(Engine::Color32(onCard->color()), Engine::Color32(Theme::kLightInk));
  // A colour set by the scene's code stays.
  onScreen->SetColor({1, 0, 0, 1});
  // The move puts the red label on the card, where a label that still followed its background
  // would turn to dark ink. Staying red shows that setting the colour ended the following.
  onScreen->rectTransform()->SetAnchoredPosition({-100, 0});
  Step();
  EXPECT_EQ(Engine::Color32(onScreen->color()), Engine::Color32(Color{1, 0, 0, 1}));
}

// The kept look answers as a fresh one after each kind of change, placed or not.
TEST_F(ThemeSceneTest, AKeptLookAnswersAsAFreshOneAfterEveryChange) {
  auto* back = Build::Image("Back", canvas->transform(), {0, 0}, {300, 150});
  auto* card = Build::Image("Card", canvas->transform(), {150, 0}, {80, 80});
  auto* label = Build::Text("Label", canvas->transform(), {0, 0}, {60, 30});
  // Lives across all the changes, so each answer drawn from it may rest on what earlier steps left
  // in it. Declared inside the loop it would be new each time and the test would prove nothing.
  Theme::FillsBehind kept;
  struct Change {
    const char* name;
    std::function<void()> apply;
    Color expected;
  };
  const Color red{1, 0, 0, 1}, white = Color::white(), blue{0, 0, 1, 1};
  back->SetColor(red);
  card->SetColor(blue);
  // The changes add up, each starting from the scene the one before left behind, so an entry's
  // expected colour depends on its place in the list.
  std::vector<Change> changes = {
      {"nothing", [] {}, red},
      {"the fill's colour", [&] { back->SetColor(white); }, white},
      {"a card moved under the label",
       [&] {
         // The card now spans x from -30 to 50 and y from -35 to 45, over the label's centre, and
         // being drawn after the back it hides it.
         card->rectTransform()->SetAnchoredPosition({10, 5});
       },
       blue},
      {"the card see-through",
       [&] {
         // At an alpha of 0.2 the card does not count as a fill, and the look goes on to the back
         // beneath it.
         card->SetColor({0, 0, 1, 0.2f});
       },
       white},
      {"the card solid again", [&] { card->SetColor(blue); }, blue},
      {"the card hidden", [&] { card->gameObject()->SetActive(false); }, white},
      {"the card shown", [&] { card->gameObject()->SetActive(true); }, blue},
      {"the label moved off",
       [&] {
         // The back reaches up to y = 75 and the label's centre is now at 90, so nothing lies
         // under it but the theme's background.
         label->rectTransform()->SetAnchoredPosition({0, 90});
       },
       Theme::kBackground},
      {"the back grown",
       [&] {
         // Half of 190 is 95, just past the label's centre at 90 though short of its top edge at
         // 105: the centre decides what a label lies on, not its whole box.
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
    // No frame is stepped between the change and the question, so the kept look has to notice the
    // change by itself when asked.
    EXPECT_EQ(Engine::Color32(Theme::FillBehind(label, kept)), Engine::Color32(fresh)) << change.name;
  }
}

// A label whose best ink does not stand out enough from its fill, or whose colour other code set,
// is ringed in black or white; a label that reads well has no ring.
TEST_F(ThemeSceneTest, ALabelThatDoesNotStandOutGetsAHaloInTheOppositeInk) {
  auto* panel = Build::Image("Panel", canvas->transform(), {0, 0}, {300, 150});
  auto* label = Build::Text("Label", panel->transform(), {0, 0}, {200, 40});
  // A ring that is present but disabled counts as none, so a label may keep its outline component
  // for later use.
  auto halo = [&]() -> std::optional<Color> {
    auto* outline = label->GetComponent<Engine::Outline>();
    if (!outline || !outline->enabled()) return std::nullopt;
    return outline->effectColor;
  };
  const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  struct Case {
    const char* name;
    Color fill;
    std::optional<Color> ink;  // set by the scene's code
    std::optional<Color> expected;
  };
  // One label goes through all the cases, and an ink set by code stays set. The cases that rely on
  // the theme's own ink therefore have to come before the first one that names an ink. For red
  // words the ring is black because red stands out more from black (0.2626 / 0.05 = 5.25) than
  // from white (4.0).
  const std::vector<Case> cases = {
      {"a light panel", Theme::kLightPanel, {}, {}},
      {"a mid-tone red", {0.9f, 0.22f, 0.21f, 1}, {}, black},
      {"a dark panel again", Theme::kBackground, {}, {}},
      {"red words on the dark panel", Theme::kBackground, Color{1, 0, 0, 1}, black},
      {"dark blue words on it", Theme::kBackground, Color{0.1f, 0.1f, 0.4f, 1}, white},
      {"the same words on a light panel", Theme::kLightPanel, Color{0.1f, 0.1f, 0.4f, 1}, {}},
  };
  for (const auto& c : cases) {
    panel->SetColor(c.fill);
    if (c.ink) label->SetColor(*c.ink);
    Step();
    // The ring is what makes such words readable; the colour chosen by the scene's code must come
    // through untouched.
    if (c.ink) { EXPECT_EQ(Engine::Color32(label->color()), Engine::Color32(*c.ink)) << c.name; }
    auto ring = halo();
    // Stops the test on a mismatch, so that below, when there is a ring, the expected colour is
    // known to be there and can be read.
    ASSERT_EQ(ring.has_value(), c.expected.has_value()) << c.name;
    if (ring) {
      EXPECT_EQ(Engine::Color32(*ring), Engine::Color32(*c.expected)) << c.name;
      EXPECT_GE(Theme::ContrastRatio(label->color(), *ring), Theme::kReadableContrast) << c.name;
    }
  }
}

// A label inside a holder: its ink follows moves of the holder, of the label and of the panel
// beneath, each seen at the next frame.
TEST_F(ThemeSceneTest, ALabelChecksItsInkAgainWhenItOrWhatLiesBeneathMoved) {
  auto* panel = Build::Image("Panel", canvas->transform(), {-100, 0}, {150, 150});
  Theme::StylePanel(panel, Theme::kLightPanel);
  auto* holder = Build::Rect("Holder", canvas->transform(), {100, 0}, {120, 60});
  auto* label = Build::Text("Label", holder, {0, 0}, {100, 40});
  // The expected inks come from the theme itself, so the test keeps its meaning when the theme's
  // colours change, as long as the two fills call for different inks.
  const Color onPanel = Theme::LabelColorOn(Theme::kLightPanel),
              onScreen = Theme::LabelColorOn(Theme::kBackground);
  struct Change {
    const char* name;
    std::function<void()> apply;
    Color expected;
  };
  std::vector<Change> changes = {
      {"on the screen", [] {}, onScreen},
      {"the holder moved over the panel",
       [&] {
         holder->SetAnchoredPosition({-100, 0});
       },
       onPanel},
      {"nothing moved", [] {}, onPanel},
      {"the panel moved from under it",
       [&] {
         panel->rectTransform()->SetAnchoredPosition({200, 200});
       },
       onScreen},
      {"the panel back under it",
       [&] {
         panel->rectTransform()->SetAnchoredPosition({-100, 0});
       },
       onPanel},
      {"the label moved in the holder",
       [&] {
         // The label's centre is the holder's -100 plus 300, so 200, well right of the panel's
         // edge at -25.
         label->rectTransform()->SetAnchoredPosition({300, 0});
       },
       onScreen},
      {"the holder moved it back",
       [&] {
         // Only the parent moves here: -430 plus the label's own 300 puts its centre at -130,
         // inside the panel's span from -175 to -25. A check that watched just the label's own
         // position would not see it.
         holder->SetAnchoredPosition({-430, 0});
       },
       onPanel},
      {"the panel shrunk",
       [&] {
         // Shrunk, the panel spans only -105 to -95, and the label's centre at -130 falls outside
         // it although neither has moved.
         panel->rectTransform()->SetSizeDelta({10, 10});
       },
       onScreen},
      {"the panel grown again",
       [&] {
         panel->rectTransform()->SetSizeDelta({150, 150});
       },
       onPanel},
  };
  for (const auto& change : changes) {
    change.apply();
    // The ink is brought up to date in the frame, not by the move, so it can only be judged after
    // a step. The entry where nothing moves checks that an idle frame leaves it alone.
    Step();
    EXPECT_EQ(Engine::Color32(label->color()), Engine::Color32(change.expected)) << change.name;
  }
}

// A label on a plate inside a card, the card pulsing, turning, flipping and resized: the kept look
// answers as a fresh one after each, and the label's ink follows a plate recoloured meanwhile.
TEST_F(ThemeSceneTest, ALabelMovedWithWhatLiesBeneathKeepsItsAnswerUntilThatChanges) {
  auto* back = Build::Image("Back", canvas->transform(), {0, 0}, {400, 200});
  auto* frame = Build::Rect("Frame", canvas->transform(), {0, 0}, {400, 200});
  auto* card = Build::Rect("Card", frame, {0, 0}, {120, 80});
  // The plate covers the card's left half; the label's centre lies on it.
  auto* plate = Build::Image("Plate", card, {0, 0}, {0, 0});
  // Anchored to the card's left half with no size of its own, the plate takes its size from the
  // card: on the 120 wide card it spans -60 to 0, and the label's centre at -20 is on it.
  plate->rectTransform()->SetAnchorMin({0, 0});
  plate->rectTransform()->SetAnchorMax({0.5f, 1});
  plate->rectTransform()->SetSizeDelta({0, 0});
  auto* label = Build::Text("Label", card, {-20, 0}, {30, 20});
  const Color dark{0.1f, 0.1f, 0.3f, 1}, light{0.95f, 0.95f, 0.8f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  back->SetColor(grey);
  plate->SetColor(dark);
  Theme::StyleLabel(label);
  Theme::FillsBehind kept;
  struct Change {
    const char* name;
    std::function<void()> apply;
    Color expected;
  };
  auto* cardTransform = static_cast<Engine::Transform*>(card);
  std::vector<Change> changes = {
      {"nothing", [] {}, dark},
      {"the card grown",
       [&] {
         cardTransform->SetLocalScale({1.3f, 1.3f, 1.3f});
       },
       dark},
      {"the plate recoloured while it pulses",
       [&] {
         // The move and the new colour come in one change. A kept look that carries its answer
         // along with a moving card must still pick up the colour.
         cardTransform->SetLocalScale({1.1f, 1.2f, 1});
         plate->SetColor(light);
       },
       light},
      {"the card moved",
       [&] {
         card->SetAnchoredPosition({60, -30});
       },
       light},
      {"the canvas moved the card",
       [&] {
         canvas->transform()->SetLocalPosition({5, 7, 0});
       },
       light},
      {"the card back",
       [&] {
         card->SetAnchoredPosition({0, 0});
       },
       light},
      {"the card flipped: its left half goes right",
       [&] {
         // Plate and label mirror together, to 0 to 60 and to 20, so the plate still covers the
         // label. The expected answer is nevertheless the back's grey: a mirrored box, like a
         // turned one, is not counted as a fill.
         cardTransform->SetLocalScale({-1, 1, 1});
       },
       grey},
      {"the card unflipped",
       [&] {
         cardTransform->SetLocalScale({1, 1, 1});
       },
       light},
      // Turned, its boxes' corners swap: nothing in it is taken for lying under the label.
      {"the card turned a quarter",
       [&] { cardTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 90)); }, grey},
      {"the card straight", [&] { cardTransform->SetLocalRotation(Engine::Quaternion::identity()); }, light},
      {"the frame turned a quarter and the card back: the card stands as it stood",
       [&] {
         // The two quarter turns cancel out, so the card stands upright on the screen although
         // neither rotation is zero. What counts is the turn of the whole chain of parents, not
         // the card's own.
         frame->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 90));
         cardTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -90));
       },
       light},
      {"the card grown in the turned frame",
       [&] {
         cardTransform->SetLocalScale({1.2f, 1.2f, 1.2f});
       },
       light},
      {"the card straight in the turned frame",
       [&] { cardTransform->SetLocalRotation(Engine::Quaternion::identity()); }, grey},
      {"the frame straight",
       [&] {
         frame->SetLocalRotation(Engine::Quaternion::identity());
         cardTransform->SetLocalScale({1, 1, 1});
       },
       light},
      {"the card narrowed: the plate shrinks away from the label",
       [&] {
         // At a width of 20 the plate spans only -10 to 0, while the label keeps its place at -20
         // and ends up over the back.
         card->SetSizeDelta({20, 80});
       },
       grey},
      {"the card widened",
       [&] {
         card->SetSizeDelta({120, 80});
       },
       light},
      {"the plate recoloured", [&] { plate->SetColor(dark); }, dark},
  };
  for (const auto& change : changes) {
    change.apply();
    Color fresh = Theme::FillBehind(label);
    // Asked before the step, so the kept look is compared with the fresh one on the very same
    // state of the scene. The step after it lets the label itself take its ink.
    EXPECT_EQ(Engine::Color32(Theme::FillBehind(label, kept)), Engine::Color32(fresh)) << change.name;
    Step();
    EXPECT_EQ(Engine::Color32(label->color()), Engine::Color32(Theme::LabelColorOn(fresh))) << change.name;
    EXPECT_EQ(Engine::Color32(fresh), Engine::Color32(change.expected)) << change.name;
  }
}

TEST_F(ThemeSceneTest, KitCanvasesLayTheirScenesOutOnTheLayoutScreen) {
  // At 1920 by 1080, narrower than 2:1, the width is held at 1000 and the height becomes 1000 *
  // 1080 / 1920 = 562.5. At 2340 by 1080, wider than 2:1, the height is held at 500 and the width
  // becomes 500 * 2340 / 1080 = 1083.33.
  struct Case {
    int width, height;
    Engine::Vector2 units;
  };
  // The layout's width fills screens up to 2:1, its height wider ones; the canvas grows along the other.
  for (auto [width, height, units] : {Case{1000, 500, {1000, 500}}, Case{1920, 1080, {1000, 562.5f}},
                                      Case{1024, 768, {1000, 750}}, Case{2340, 1080, {1083.33f, 500}}}) {
    Engine::Screen::SetResolution(width, height);
    // The canvas takes up the new resolution during a frame, so its rect is read only after a
    // step.
    Step();
    auto rect = canvas->GetComponent<Engine::RectTransform>()->rect();
    EXPECT_NEAR(rect.width, units.x, 0.05f) << width << " x " << height;
    EXPECT_NEAR(rect.height, units.y, 0.05f) << width << " x " << height;
    EXPECT_NEAR(Build::ScreenInUnits().x, units.x, 0.05f) << width << " x " << height;
    EXPECT_NEAR(Build::ScreenInUnits().y, units.y, 0.05f) << width << " x " << height;
  }
}

TEST_F(ThemeSceneTest, IconsAreWhiteGlyphsEachItsOwn) {
  // Written out by hand: an icon added to the theme is only checked once it is listed here.
  const Theme::Icon icons[] = {Theme::Icon::Home,
                               Theme::Icon::Menu,
                               Theme::Icon::Profile,
                               Theme::Icon::Settings,
                               Theme::Icon::LearningSummary,
                               Theme::Icon::Close,
                               Theme::Icon::Back,
                               Theme::Icon::Next,
                               Theme::Icon::Play,
                               Theme::Icon::Record,
                               Theme::Icon::Restart,
                               Theme::Icon::Star,
                               Theme::Icon::Trash,
                               Theme::Icon::Check,
                               Theme::Icon::Book,
                               Theme::Icon::Music};
  std::vector<std::vector<Engine::Color32>> seen;
  for (auto icon : icons) {
    auto sprite = Theme::IconSprite(icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite, Theme::IconSprite(icon));
    EXPECT_TRUE(Theme::IsIcon(sprite.get()));
    auto pixels = sprite->texture()->GetPixels32();
    int inked = 0;
    for (auto p : pixels)
      if (p.a > 128) {
        ++inked;
        EXPECT_EQ(p.r, 255);
      }
    // A glyph: neither empty nor a filled square.
    float share = static_cast<float>(inked) / static_cast<float>(pixels.size());
    // Of 10000 pixels, more than 800 and fewer than 7000 have to be inked.
    EXPECT_GT(share, 0.08f) << static_cast<int>(icon);
    EXPECT_LT(share, 0.7f) << static_cast<int>(icon);
    // Compares with every icon drawn before, so two names that show the same glyph fail here.
    for (const auto& other : seen) EXPECT_NE(other, pixels) << static_cast<int>(icon);
    seen.push_back(std::move(pixels));
  }
  EXPECT_FALSE(Theme::IsIcon(Theme::RoundedSprite(Theme::kButton).get()));
  // The pointing hand reads on light and dark alike: white, ringed by dark ink.
  int white = 0, dark = 0;
  // Only fully opaque pixels are counted, and the soft edge between white and dark goes into
  // neither count.
  for (auto p : Theme::PointingHandSprite()->texture()->GetPixels32())
    if (p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255)
      ++white;
    else if (p.a == 255 && p.r < 64 && p.g < 64 && p.b < 64)
      ++dark;
  EXPECT_GT(white, 1000);
  EXPECT_GT(dark, 500);
}

TEST_F(ThemeSceneTest, ADaySceneIsDrawnInItsColourAndLabelsOnItTakeThatColour) {
  const Color sand{0.95f, 0.85f, 0.6f, 1}, sky{0.55f, 0.78f, 0.95f, 1};
  auto sandy = Theme::DaySceneSprite(sand);
  EXPECT_EQ(sandy, Theme::DaySceneSprite(sand));
  EXPECT_NE(sandy, Theme::DaySceneSprite(sky));
  // A picture, not a flat fill: lighter sky above, deeper hills below, all opaque.
  auto pixels = sandy->texture()->GetPixels32();
  int width = sandy->texture()->width(), height = sandy->texture()->height();
  // Rows run from the bottom up, so y = height - 2 is near the top of the picture and y = 2 near
  // its foot.
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; };
  for (auto p : pixels) EXPECT_EQ(p.a, 255);
  auto top = at(20, height - 2), bottom = at(20, 2);
  EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
  auto* background = Build::Image("Background", canvas->transform(), {0, 0}, {1000, 500});
  // The colour has to be set first: the scene is drawn in the colour the image has at that moment,
  // and the image then turns white so the picture is not tinted again.
  background->SetColor(sand);
  Theme::SetDayScene(background);
  EXPECT_EQ(background->sprite(), sandy);
  EXPECT_EQ(Engine::Color32(background->color()), Engine::Color32(Color::white()));
  auto* label = Build::Text("Label", canvas->transform(), {0, 0}, {100, 40});
  // The image is white by now, yet a label on it is told sand, the colour the scene was drawn in,
  // and can choose its ink by that.
  EXPECT_EQ(Engine::Color32(Theme::FillBehind(label)), Engine::Color32(sand));
  Engine::DestroyImmediate(background->gameObject());
  Engine::DestroyImmediate(label->gameObject());
}

TEST_F(ThemeSceneTest, PropsAreDrawnPicturesInTheirColourEachItsOwn) {
  // Also written out by hand, so a new prop has to be added here to be checked.
  const Theme::Prop props[] = {
      Theme::Prop::Card,    Theme::Prop::CardBack, Theme::Prop::Crayon,   Theme::Prop::Potion,
      Theme::Prop::Hat,     Theme::Prop::Frame,    Theme::Prop::Plate,    Theme::Prop::Lamp,
      Theme::Prop::Balloon, Theme::Prop::Slot,     Theme::Prop::Tile,     Theme::Prop::Hedge,
      Theme::Prop::Path,    Theme::Prop::Coin,     Theme::Prop::Shutter,  Theme::Prop::Book,
      Theme::Prop::Buoy,    Theme::Prop::Box,      Theme::Prop::IceCream, Theme::Prop::House,
      Theme::Prop::Ring,    Theme::Prop::Fruit,    Theme::Prop::Outline,  Theme::Prop::Cover,
      Theme::Prop::Paper,   Theme::Prop::Shadow,   Theme::Prop::Glow,     Theme::Prop::Ship,
      Theme::Prop::Machine, Theme::Prop::CheckBox};
  const Color red{0.9f, 0.2f, 0.2f, 1}, blue{0.2f, 0.4f, 0.9f, 1};
  std::vector<std::vector<Engine::Color32>> seen;
  for (auto prop : props) {
    auto sprite = Theme::PropSprite(prop, red);
    ASSERT_NE(sprite, nullptr) << static_cast<int>(prop);
    EXPECT_EQ(sprite, Theme::PropSprite(prop, red));
    EXPECT_TRUE(Theme::IsThemeSprite(sprite.get()));
    auto pixels = sprite->texture()->GetPixels32();
    // Drawn, not empty, and more than one flat colour.
    int shown = 0;
    std::vector<Engine::Color32> colours;
    for (auto p : pixels) {
      if (p.a < 16) continue;
      ++shown;
      // Alpha is dropped before comparing, so one colour fading out counts as one colour and not
      // as many.
      Engine::Color32 opaque(p.r, p.g, p.b, 255);
      // Stops collecting at three. Two are enough for the check below, and the search through the
      // list stays short for every pixel.
      if (std::find(colours.begin(), colours.end(), opaque) == colours.end() && colours.size() < 3)
        colours.push_back(opaque);
    }
    EXPECT_GT(shown, static_cast<int>(pixels.size()) / 20) << static_cast<int>(prop);
    // Shades and rims are one colour at many strengths; the rest are shaded.
    bool oneColour = prop == Theme::Prop::Shadow || prop == Theme::Prop::Glow || prop == Theme::Prop::Outline;
    if (!oneColour) { EXPECT_GE(colours.size(), 2u) << static_cast<int>(prop); }
    for (const auto& other : seen) EXPECT_NE(other, pixels) << static_cast<int>(prop);
    seen.push_back(pixels);
    // The colour changes the picture, except for the props drawn in their own colours.
    bool ownColours = prop == Theme::Prop::Hedge || prop == Theme::Prop::Path || prop == Theme::Prop::Coin ||
                      prop == Theme::Prop::Shadow;
    // Works both ways: a tinted prop must differ between red and blue, and one with its own
    // colours must come out the same for both.
    EXPECT_EQ(Theme::PropSprite(prop, blue)->texture()->GetPixels32() != pixels, !ownColours)
        << static_cast<int>(prop);
  }
  // Shown on an image, a prop keeps the image's alpha and draws untinted.
  auto* image = Build::Image("Crayon", canvas->transform(), {0, 0}, {100, 40});
  image->SetColor({0.3f, 0.3f, 0.3f, 0.5f});
  Theme::SetProp(image, Theme::Prop::Crayon, red);
  EXPECT_EQ(image->sprite(), Theme::PropSprite(Theme::Prop::Crayon, red));
  EXPECT_EQ(Engine::Color32(image->color()), Engine::Color32(Color{1, 1, 1, 0.5f}));
  Engine::DestroyImmediate(image->gameObject());
  // A label on a card stands on the card's light face.
  auto* card = Build::Image("Card", canvas->transform(), {0, 0}, {200, 260});
  Theme::SetProp(card, Theme::Prop::Card, red);
  auto* label = Build::Text("Label", card->transform(), {0, 0}, {100, 40});
  // The red given for the rim has a luminance of about 0.19, so passing 0.8 shows that the label
  // is judged by the light face and not by the prop's colour.
  EXPECT_GT(Theme::Luminance(Theme::FillBehind(label)), 0.8f);
  Engine::DestroyImmediate(card->gameObject());
}

TEST_F(ThemeSceneTest, ACheckBoxIsTheBoxWithATickInItsColour) {
  const Color red{0.9f, 0.2f, 0.2f, 1};
  auto* box = Build::Image("Toggle", canvas->transform(), {0, 0}, {60, 60});
  auto* tick = Build::Image("Checkmark", box->transform(), {0, 0}, {40, 40});
  // Half see-through beforehand, so the check below can tell a kept alpha from one reset to full.
  tick->SetColor({1, 1, 1, 0.5f});
  Theme::SetCheckBox(box, tick, red);
  EXPECT_EQ(box->sprite(), Theme::PropSprite(Theme::Prop::CheckBox, red));
  EXPECT_EQ(tick->sprite(), Theme::IconSprite(Theme::Icon::Check));
  EXPECT_TRUE(tick->preserveAspect);
  // The tick takes the colour and keeps its alpha, so a toggle's fading still shows.
  EXPECT_EQ(Engine::Color32(tick->color()), Engine::Color32(Color{red.r, red.g, red.b, 0.5f}));
  // A box with no mark is still drawn; no image at all is no fault.
  auto* lone = Build::Image("Lone", canvas->transform(), {0, 0}, {60, 60});
  Theme::SetCheckBox(lone, nullptr, red);
  EXPECT_EQ(lone->sprite(), Theme::PropSprite(Theme::Prop::CheckBox, red));
  Theme::SetCheckBox(nullptr, nullptr, red);
  Engine::DestroyImmediate(box->gameObject());
  Engine::DestroyImmediate(lone->gameObject());
}

TEST_F(ThemeSceneTest, AnIconOnAButtonSitsInItsMiddleInTheLabelsInk) {
  for (Color fill : {Theme::kButton, Theme::kLightPanel}) {
    auto* button = Build::Button("Home", canvas->transform(), {0, 0}, {200, 100});
    Theme::StyleButton(button, fill);
    auto* icon = Theme::SetIcon(button, Theme::Icon::Home);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject()->name(), "Icon");
    EXPECT_EQ(icon->transform()->parent(), button->transform());
    // The icon takes no taps of its own, so it does not come between a tap and the button under
    // it.
    EXPECT_FALSE(icon->raycastTarget);
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), (Engine::Vector2{60, 60}));
    EXPECT_EQ(Engine::Color32(icon->color()), Engine::Color32(Theme::LabelColorOn(fill)));
    // Asked again, the same child shows the new icon.
    EXPECT_EQ(Theme::SetIcon(button, Theme::Icon::Back), icon);
    EXPECT_EQ(icon->sprite(), Theme::IconSprite(Theme::Icon::Back));
    // A label over the icon still sits on the button's fill.
    auto* label = Build::Text("Label", button->transform(), {0, 0}, {100, 40});
    // The icon between label and button is passed over, as its ink would be the worst possible
    // guide for the label's.
    EXPECT_EQ(Engine::Color32(Theme::FillBehind(label)), Engine::Color32(fill));
    Engine::DestroyImmediate(button->gameObject());
  }
}

TEST_F(ThemeSceneTest, CharactersAreDrawnInTwoPosesEachInItsOwnColours) {
  ASSERT_GE(Theme::CharacterNames().size(), 9u);
  std::vector<Engine::Color32> middles;
  for (const auto& name : Theme::CharacterNames()) {
    auto greeting = Theme::CharacterSprite(name, Theme::CharacterPose::Greeting);
    auto cheering = Theme::CharacterSprite(name, Theme::CharacterPose::Cheering);
    ASSERT_NE(greeting, nullptr) << name;
    ASSERT_NE(cheering, nullptr) << name;
    EXPECT_NE(greeting, cheering) << name;
    // Width to height is 3 to 4, checked by cross-multiplying so that no division rounds: 240 by
    // 320 gives 960 on both sides.
    EXPECT_EQ(greeting->texture()->width() * 4, greeting->texture()->height() * 3) << name;
    EXPECT_NE(greeting->texture()->GetPixels32(), cheering->texture()->GetPixels32()) << name;
    // The body's colour, below the belly's side: unlike every other character's.
    auto body = greeting->texture()->GetPixel(80, 130);
    Engine::Color32 middle(body);
    EXPECT_EQ(middle.a, 255) << name;
    for (auto other : middles) EXPECT_NE(other, middle) << name;
    middles.push_back(middle);
    // The frame's sprite names reach the same pictures.
    EXPECT_EQ(Theme::CharacterPicture("Sequence/" + name + "_intro"), greeting) << name;
    // The ending picks the pose: _intro stands for the greeting and _outro for the cheering one.
    EXPECT_EQ(Theme::CharacterPicture("Sequence/" + name + "_outro"), cheering) << name;
  }
  // A name is also found behind the prefix cat_ and in capitals, and gives the same shared sprite
  // as the plain name.
  EXPECT_EQ(Theme::CharacterPicture("cat_kesh"), Theme::CharacterSprite("kesh"));
  EXPECT_EQ(Theme::CharacterPicture("KIVO"), Theme::CharacterSprite("kivo"));
  // Near misses give null instead of some default character. With two endings, taking one off
  // leaves kivo_outro, which names nobody.
  for (const char* unknown : {"", "nobody", "Sequence/", "_outro", "kivo_outro_outro"})
    EXPECT_EQ(Theme::CharacterPicture(unknown), nullptr) << unknown;
}

TEST_F(ThemeSceneTest, DrawnSpritesArePaintedOncePerProcessAndMadeOncePerWorld) {
  // Static, so the lambda can count without capturing anything, and the count goes on when the
  // test runs again in the same process.
  static int draws = 0;
  auto draw = [](EngineCore::UI::PixelPainter& p) {
    ++draws;
    p.Circle({8, 8}, 6, {1, 0, 0, 1});
  };
  int before = draws;
  auto first = Theme::DrawnSprite("test/dot", 16, 16, draw);
  EXPECT_EQ(Theme::DrawnSprite("test/dot", 16, 16, draw), first);
  EXPECT_TRUE(Theme::IsThemeSprite(first.get()));
  // A picture is no fill: a label on it sits on what is beneath.
  auto* back = Build::Image("Back", canvas->transform(), {0, 0}, {300, 150});
  Theme::StylePanel(back, Theme::kAccent);
  auto* dot = Build::Image("Dot", back->transform(), {0, 0}, {100, 100});
  dot->SetSprite(first);
  auto* label = Build::Text("Label", dot->transform(), {0, 0}, {60, 30});
  EXPECT_EQ(Engine::Color32(Theme::FillBehind(label)), Engine::Color32(Theme::kAccent));
  // A new world makes its own sprite from the pixels painted before.
  TestWorld::SetUp();
  auto again = Theme::DrawnSprite("test/dot", 16, 16, draw);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->texture()->GetPixel(8, 8), (Color{1, 0, 0, 1}));
  // At most one, not exactly one: when the test is repeated in one process the pixels are already
  // painted, and no further draw is counted.
  EXPECT_LE(draws - before, 1);
}

TEST_F(ThemeSceneTest, PlainPanelsDrawInTheirColourAndAreToldFromPicturesStillMissing) {
  auto* plain = Build::Image("Plain", canvas->transform(), {0, 0}, {200, 100});
  auto* missing = Build::Image("Missing", canvas->transform(), {0, 150}, {100, 50});
  Theme::MarkPlain(plain);
  plain->SetColor({0, 0.5f, 0, 1});
  EXPECT_TRUE(Theme::IsPlain(plain));
  EXPECT_FALSE(Theme::IsPlain(missing));
  EXPECT_FALSE(Theme::IsPlain(nullptr));
  EXPECT_TRUE(Theme::IsThemeSprite(Theme::PlainSprite().get()));
  auto* label = Build::Text("Label", plain->transform(), {0, 0}, {60, 30});
  EXPECT_EQ(Engine::Color32(Theme::FillBehind(label)), Engine::Color32(Color{0, 0.5f, 0, 1}));
  Engine::Compositor screen(400, 200);
  screen.RenderScreen();
  auto shown = screen.GetPixel(200, 100);
  EXPECT_EQ(shown.r, 0);
  // Half of 255 is 127.5, which may come out as 127 or 128, hence the tolerance of one. Red and
  // blue have to be exactly zero, so nothing beneath shines through.
  EXPECT_NEAR(shown.g, 128, 1);
  EXPECT_EQ(shown.b, 0);
}

}  // namespace
