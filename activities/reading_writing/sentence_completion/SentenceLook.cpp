/*
 * Paints the pipeline's pictures from simple shapes, each in its own pixel space with y running
 * upwards. Shapes painted later cover earlier ones, so outlines come first and fills, lights and
 * small parts follow. PipeRun holds the pipe's cross-section, shared by the straight pipe and the
 * spout so that the two match where they meet. The drawing functions return sprites, and Show puts
 * one on an image.
 */
#include "activities/reading_writing/sentence_completion/SentenceLook.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"

namespace ReadSentence::Look {

namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {

constexpr Color kOutline{0.13f, 0.2f, 0.33f, 1};
constexpr Color kPipeLight{0.72f, 0.88f, 1, 1};
constexpr Color kPipeDark{0.27f, 0.5f, 0.78f, 1};
constexpr Color kBrass{0.98f, 0.7f, 0.25f, 1};
constexpr Color kBrassDark{0.78f, 0.47f, 0.12f, 1};
constexpr Color kShine{1, 1, 1, 0.6f};

// The pipe's cross-section from `bottom` to `top` (outline, shade, fill, light, shine), the
// same at every x from `x0` to `x1`.
void PipeRun(PixelPainter& p, float x0, float x1, float bottom, float top) {
  float h = top - bottom;
  p.RoundedBox({x0, bottom, x1 - x0, h}, 1, kOutline);
  p.RoundedBox({x0, bottom + 4, x1 - x0, h - 8}, 1, kPipeFill);
  p.RoundedBox({x0, bottom + 4, x1 - x0, h * 0.2f}, 1, kPipeDark);
  p.RoundedBox({x0, top - 4 - h * 0.3f, x1 - x0, h * 0.22f}, 1, kPipeLight);
  p.RoundedBox({x0, top - 4 - h * 0.2f, x1 - x0, 4}, 1, kShine);
}

}  // namespace

std::shared_ptr<Engine::Sprite> PipeBody() {
  // The run goes 8 pixels past both sides of the 64 pixel picture, which keeps its end corners out
  // of view. All visible columns are then alike, so stretching the sprite sideways does not
  // distort it.
  return Theme::DrawnSprite(
      "sentence_pipe_body", 64, 100, [](PixelPainter& p) { PipeRun(p, -8, 72, 6, 94); }, {}, kPipeFill);
}

std::shared_ptr<Engine::Sprite> PipeJoint() {
  return Theme::DrawnSprite("sentence_pipe_joint", 36, 120, [](PixelPainter& p) {
    p.RoundedBox({1, 1, 34, 118}, 7, kOutline);
    p.RoundedBox({4, 4, 28, 112}, 5, kBrass);
    p.RoundedBox({4, 4, 8, 112}, 4, kBrassDark);
    p.RoundedBox({20, 8, 6, 104}, 3, {1, 0.9f, 0.6f, 1});
    // The bolts sit 42 above and below the middle at 60, so the ring looks the same at either end
    // of a pipe.
    for (float y : {18.0f, 102.0f}) {
      p.Circle({18, y}, 6, kOutline);
      p.Circle({18, y}, 3.5f, {0.85f, 0.85f, 0.9f, 1});
    }
  });
}

std::shared_ptr<Engine::Sprite> GapSlot() {
  return Theme::DrawnSprite("sentence_gap_slot", 200, 146, [](PixelPainter& p) {
    p.RoundedBox({6, 10, 188, 126}, 24, {1, 1, 1, 0.45f});
    const Color dash{kOutline.r, kOutline.g, kOutline.b, 0.8f};
    // Dashes along the rim, the corners left round.
    for (float x = 30; x + 14 < 172; x += 26) {
      p.Line({x, 13}, {x + 14, 13}, 5, dash);
      p.Line({x, 133}, {x + 14, 133}, 5, dash);
    }
    for (float y = 34; y + 14 < 114; y += 26) {
      p.Line({9, y}, {9, y + 14}, 5, dash);
      p.Line({191, y}, {191, y + 14}, 5, dash);
    }
    // Angles run counter-clockwise from the right, so 180 to 270 is the lower left corner.
    p.Arc({30, 37}, 21, 5, 180, 270, dash);
    p.Arc({170, 37}, 21, 5, 270, 360, dash);
    p.Arc({30, 109}, 21, 5, 90, 180, dash);
    p.Arc({170, 109}, 21, 5, 0, 90, dash);
  });
}

std::shared_ptr<Engine::Sprite> WordCard() {
  return Theme::DrawnSprite(
      "sentence_word_card", 240, 150,
      [](PixelPainter& p) {
        // The shadow lies 6 pixels lower than the card and is painted first, so it shows as a
        // strip along the bottom edge.
        p.RoundedBox({6, 0, 230, 142}, 28, {0, 0, 0, 0.22f});
        p.RoundedBox({4, 6, 232, 142}, 28, {0.96f, 0.56f, 0.18f, 1});
        p.RoundedBox({14, 16, 212, 120}, 20, kCardFill);
        p.RoundedBox({24, 120, 192, 8}, 4, {1, 1, 1, 0.8f});
      },
      {}, kCardFill);
}

std::shared_ptr<Engine::Sprite> Valve() {
  return Theme::DrawnSprite("sentence_valve", 120, 160, [](PixelPainter& p) {
    p.RoundedBox({40, 0, 40, 96}, 4, kOutline);
    p.RoundedBox({44, 0, 32, 92}, 3, kBrass);
    p.RoundedBox({50, 0, 8, 90}, 3, {1, 0.9f, 0.6f, 1});
    const Vector2 hub{60, 112};
    const Color red{0.9f, 0.24f, 0.22f, 1};
    p.Circle(hub, 44, kOutline);
    p.Circle(hub, 39, red);
    // Cutting opens the middle of the wheel, leaving a red ring from radius 28 to 39. It has to be
    // switched off again before the spokes, which are painted across the hole.
    p.SetCutting(true);
    p.Circle(hub, 28, {});
    p.SetCutting(false);
    for (int i = 0; i < 3; ++i) {
      // The angles are 30, 90 and 150 degrees. Each line runs through the hub to both sides, so
      // three lines make six spokes, and their reach of 32 overlaps the ring's inner edge at 28.
      float a = 3.14159265f * (static_cast<float>(i) / 3 + 1.0f / 6);
      Vector2 d{std::cos(a) * 32, std::sin(a) * 32};
      p.Line({hub.x - d.x, hub.y - d.y}, {hub.x + d.x, hub.y + d.y}, 10, kOutline);
      p.Line({hub.x - d.x, hub.y - d.y}, {hub.x + d.x, hub.y + d.y}, 5, red);
    }
    // Painted last to cover the place where the spokes cross.
    p.Circle(hub, 12, kOutline);
    p.Circle(hub, 8, {1, 0.85f, 0.4f, 1});
  });
}

std::shared_ptr<Engine::Sprite> Spout() {
  return Theme::DrawnSprite("sentence_spout", 60, 150, [](PixelPainter& p) {
    // The pipe comes in from the left at the height of the others, then turns down.
    p.RoundedBox({-40, 56, 94, 88}, 30, kOutline);
    // Both outlines are laid down before either fill, so the two fills join at the bend without a
    // dark line between them.
    p.RoundedBox({14, 14, 36, 100}, 4, kOutline);
    p.RoundedBox({-40, 60, 90, 80}, 26, kPipeFill);
    p.RoundedBox({18, 18, 28, 100}, 3, kPipeFill);
    // 56 to 144 is the same 88 pixel height as in PipeBody. Its middle at 100 is 25 above the
    // picture's own middle, which the scene evens out by placing the spout 25 lower.
    PipeRun(p, -8, 24, 56, 144);
    p.RoundedBox({24, 24, 8, 86}, 3, kPipeLight);
    p.RoundedBox({8, 4, 48, 18}, 6, kOutline);
    p.RoundedBox({11, 7, 42, 12}, 4, kBrass);
  });
}

std::shared_ptr<Engine::Sprite> Flower() {
  return Theme::DrawnSprite("sentence_flower", 100, 140, [](PixelPainter& p) {
    const Color green{0.3f, 0.66f, 0.3f, 1};
    // The stem goes first: the pot's rim then hides its foot and the blossom its top.
    p.Line({50, 40}, {50, 100}, 7, green);
    p.Ellipse({36, 66}, {14, 7}, green, 30);
    p.Ellipse({64, 74}, {14, 7}, green, -30);
    const Color pot{0.82f, 0.42f, 0.26f, 1};
    const std::vector<Vector2> body{{22, 2}, {78, 2}, {86, 44}, {14, 44}};
    p.Polygon(body, pot);
    p.RoundedBox({10, 36, 80, 14}, 5, {0.7f, 0.33f, 0.2f, 1});
    const Vector2 centre{50, 108};
    // Six petals stand 60 degrees apart, 17 from the centre. Neighbours are therefore also 17
    // apart and, with a radius of 12, overlap into a closed ring.
    for (int i = 0; i < 6; ++i) {
      float a = 3.14159265f * static_cast<float>(i) / 3;
      p.Circle({centre.x + std::cos(a) * 17, centre.y + std::sin(a) * 17}, 12, {1, 0.55f, 0.75f, 1});
    }
    p.Circle(centre, 11, {1, 0.85f, 0.25f, 1});
  });
}

void Show(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
  // A missing image is passed over, so callers need not check for one.
  if (!image) return;
  image->SetSprite(std::move(sprite));
  image->type = Engine::Image::Type::Simple;
  // The alpha is read back from the image, so one that is hidden by an alpha of 0 stays hidden
  // when it gets its sprite.
  image->SetColor({1, 1, 1, image->color().a});
}

}  // namespace ReadSentence::Look
