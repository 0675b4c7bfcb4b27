/*
 * Paints the theme's white icons, the pointing hand and the busy spinner on 128 by 128 canvases, y
 * pointing up, and puts icons on buttons. IconSprite pairs a name from NameOf with a callback into
 * Draw, so the name stands for the drawing. IsIcon compares addresses and so relies on IconSprite
 * returning the same object for the same icon. An icon is spelled out in three places that have to
 * agree: Draw, NameOf and the list in IsIcon.
 */
#include "engine/widgets/ThemeIcons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace EngineCore::UI::Theme {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr int kSize = 128;
constexpr Color kInk = Color::white();

// The point at `radius` from the centre, with angles anticlockwise from the right: radius 60 at 90
// degrees round {64, 60} is {64, 120}.
Vector2 Turned(Vector2 centre, float radius, float degrees) {
  float a = degrees * Engine::Mathf::Deg2Rad;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// The left arrow is the right one reflected across x = 64, so each pair of numbers adds up to 128:
// 100 and 28, 66 and 62. Change both together.
void Arrow(PixelPainter& p, bool right) {
  float tip = right ? 100.0f : 28.0f, tail = right ? 28.0f : 100.0f, wing = right ? 66.0f : 62.0f;
  p.Line({tail, 64}, {tip, 64}, 16, kInk);
  p.Line({tip, 64}, {wing, 98}, 16, kInk);
  p.Line({tip, 64}, {wing, 30}, 16, kInk);
}

void Draw(Icon icon, PixelPainter& p) {
  switch (icon) {
    case Icon::Home: {
      const Vector2 roof[] = {{10, 62}, {64, 114}, {118, 62}};
      p.Polygon(roof, kInk);
      p.RoundedBox({28, 14, 72, 56}, 6, kInk);
      p.RoundedBox({84, 82, 14, 26}, 3, kInk);
      // While cutting is on, shapes take pixels away, so their colour does not matter and is left
      // empty. It goes on only after the walls are painted, and off again so that later shapes
      // paint.
      p.SetCutting(true);
      p.RoundedBox({54, 14, 20, 32}, 5, {});
      p.SetCutting(false);
      break;
    }
    case Icon::Menu:
      // A corner radius of half the bar's height gives fully rounded ends.
      for (float y : {28.0f, 57.0f, 86.0f}) p.RoundedBox({22, y, 84, 15}, 7.5f, kInk);
      break;
    case Icon::Profile:
      p.Circle({64, 84}, 24, kInk);
      // The shoulders are an ellipse reaching below the canvas, from y = -14 to 58; the cut then
      // gives them a flat base at y = 14.
      p.Ellipse({64, 22}, {44, 36}, kInk);
      p.SetCutting(true);
      p.RoundedBox({0, 0, kSize, 14}, 0, {});
      p.SetCutting(false);
      break;
    case Icon::Settings: {
      Vector2 c{64, 64};
      // Eight teeth, 45 degrees apart, narrowing from 26 degrees wide at the root to 18 at the
      // tip. The first runs from 9.5 to 35.5 degrees at its root. The roots start at radius 30,
      // inside the disc of 40 painted next, so no gap shows between them.
      for (int i = 0; i < 8; ++i) {
        float a = 22.5f + 45.0f * i;
        Vector2 inner0 = Turned(c, 30, a - 13), inner1 = Turned(c, 30, a + 13);
        Vector2 outer0 = Turned(c, 54, a - 9), outer1 = Turned(c, 54, a + 9);
        const Vector2 tooth[] = {inner0, outer0, outer1, inner1};
        p.Polygon(tooth, kInk);
      }
      p.Circle(c, 40, kInk);
      p.SetCutting(true);
      p.Circle(c, 16, {});
      p.SetCutting(false);
      break;
    }
    case Icon::LearningSummary:
      p.RoundedBox({18, 24, 24, 34}, 5, kInk);
      p.RoundedBox({52, 24, 24, 58}, 5, kInk);
      p.RoundedBox({86, 24, 24, 84}, 5, kInk);
      p.RoundedBox({10, 10, 108, 8}, 4, kInk);
      break;
    case Icon::Close:
      p.Line({32, 32}, {96, 96}, 18, kInk);
      p.Line({32, 96}, {96, 32}, 18, kInk);
      break;
    case Icon::Back:
      Arrow(p, false);
      break;
    case Icon::Next:
      Arrow(p, true);
      break;
    case Icon::Play: {
      // The corners' average is x = 62, near the canvas's centre, so the triangle looks centred
      // although its box lies to the right.
      const Vector2 triangle[] = {{40, 24}, {40, 104}, {106, 64}};
      p.Polygon(triangle, kInk);
      break;
    }
    case Icon::Record:
      // A microphone.
      p.RoundedBox({46, 50, 36, 64}, 18, kInk);
      // The lower part of a circle, cradling the microphone; its lowest point, y = 38, is where
      // the stand begins.
      p.Arc({64, 70}, 32, 9, 200, 340, kInk);
      p.Line({64, 38}, {64, 20}, 9, kInk);
      p.Line({42, 16}, {86, 16}, 9, kInk);
      break;
    case Icon::Restart: {
      Vector2 c{64, 60};
      // A sweep of 280 degrees; the end is written as 380 because it passes 360. The gap lies
      // between 20 and 100 degrees, and the arrow head points into it.
      p.Arc(c, 36, 15, 100, 380, kInk);
      // The arrow head at the arc's start, pointing along it.
      Vector2 end = Turned(c, 36, 100);
      const Vector2 head[] = {{end.x + 26, end.y + 2}, {end.x - 4, end.y + 26}, {end.x - 4, end.y - 22}};
      p.Polygon(head, kInk);
      break;
    }
    case Icon::Star: {
      std::vector<Vector2> corners;
      // Corners alternate between radius 60 and 26, starting with a point straight up. The centre
      // is below the canvas's middle because a star reaches 60 units up but only about 48.5 down.
      for (int i = 0; i < 10; ++i)
        corners.push_back(Turned({64, 60}, i % 2 ? 26.0f : 60.0f, 90.0f + 36.0f * i));
      p.Polygon(corners, kInk);
      break;
    }
    case Icon::Trash: {
      // A bin with a lid and a handle, its side ribs cut out.
      const Vector2 bin[] = {{30, 92}, {98, 92}, {90, 12}, {38, 12}};
      p.Polygon(bin, kInk);
      p.RoundedBox({20, 98, 88, 12}, 6, kInk);
      p.RoundedBox({50, 108, 28, 12}, 5, kInk);
      p.SetCutting(true);
      // The ribs lean inwards with the tapering bin: the left one goes from x = 50 at the top to
      // 51.4 at the bottom, the middle one stays upright.
      for (float x : {50.0f, 64.0f, 78.0f}) p.Line({x, 80}, {x + (64 - x) * 0.1f, 24}, 6, {});
      p.SetCutting(false);
      break;
    }
    case Icon::Check:
      p.Line({20, 66}, {52, 34}, 20, kInk);
      p.Line({52, 34}, {108, 96}, 20, kInk);
      break;
    case Icon::Book: {
      // Two pages rising from the spine, a gap down the middle.
      const Vector2 left[] = {{10, 28}, {60, 18}, {60, 104}, {10, 112}};
      const Vector2 right[] = {{68, 18}, {118, 28}, {118, 112}, {68, 104}};
      p.Polygon(left, kInk);
      p.Polygon(right, kInk);
      p.SetCutting(true);
      for (float y : {52.0f, 70.0f, 88.0f}) {
        p.Line({22, y}, {50, y - 4}, 4, {});
        p.Line({78, y - 4}, {106, y}, 4, {});
      }
      p.SetCutting(false);
      break;
    }
    case Icon::Music:
      // The right note is the left one moved by 60 across and 12 up; the beam slopes by the same
      // amount and joins the stems.
      p.Ellipse({34, 26}, {18, 13}, kInk, 20);
      p.Ellipse({94, 38}, {18, 13}, kInk, 20);
      p.Line({48, 28}, {48, 104}, 9, kInk);
      p.Line({108, 40}, {108, 116}, 9, kInk);
      p.Line({48, 100}, {108, 112}, 16, kInk);
      break;
  }
}

// The names become part of the sprites' names, so each icon needs its own. The empty text after
// the switch is for a value outside the enum.
const char* NameOf(Icon icon) {
  switch (icon) {
    case Icon::Home:
      return "home";
    case Icon::Menu:
      return "menu";
    case Icon::Profile:
      return "profile";
    case Icon::Settings:
      return "settings";
    case Icon::LearningSummary:
      return "learning_summary";
    case Icon::Close:
      return "close";
    case Icon::Back:
      return "back";
    case Icon::Next:
      return "next";
    case Icon::Play:
      return "play";
    case Icon::Record:
      return "record";
    case Icon::Restart:
      return "restart";
    case Icon::Star:
      return "star";
    case Icon::Trash:
      return "trash";
    case Icon::Check:
      return "check";
    case Icon::Book:
      return "book";
    case Icon::Music:
      return "music";
  }
  return "";
}

}  // namespace

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) {
  return DrawnSprite(std::string("theme/icon/") + NameOf(icon), kSize, kSize,
                     [icon](PixelPainter& p) { Draw(icon, p); });
}

// The finger's end here and kFingertip in the header describe the same spot, about {23, 118} on
// this canvas. Moving the finger means updating that constant, or the hand will point beside its
// target.
std::shared_ptr<Engine::Sprite> PointingHandSprite() {
  return DrawnSprite("theme/pointing_hand", kSize, kSize, [](PixelPainter& p) {
    const Color outline{0.122f, 0.133f, 0.2f, 1}, glove = Color::white(), cuff{0.976f, 0.659f, 0.145f, 1};
    // Drawn twice: grown in the outline's colour, then in its own.
    for (float grow : {6.0f, 0.0f}) {
      bool edge = grow > 0;
      // The finger, pointing up and to the left; the fist; the thumb; the cuff.
      p.Line({30, 108}, {58, 70}, 20 + 2 * grow, edge ? outline : glove);
      // A box grows on all sides by moving its corner back by `grow` and adding twice that to its
      // size: the fist's outline is {44, 16, 64, 68} round a fill of {50, 22, 52, 56}.
      p.RoundedBox({50 - grow, 22 - grow, 52 + 2 * grow, 56 + 2 * grow}, 20 + grow, edge ? outline : glove);
      p.Ellipse({48, 56}, {12 + grow, 18 + grow}, edge ? outline : glove, -30);
      p.RoundedBox({66 - grow, 4 - grow, 44 + 2 * grow, 22 + 2 * grow}, 8, edge ? outline : cuff);
    }
    // The knuckles' creases.
    p.Line({74, 60}, {96, 60}, 4, outline);
    p.Line({74, 46}, {96, 46}, 4, outline);
  });
}

std::shared_ptr<Engine::Sprite> SpinnerSprite() {
  return DrawnSprite("theme/spinner", kSize, kSize, [](PixelPainter& p) {
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
      // Starts at the top and goes clockwise in steps of 36 degrees. Along the way the dots shrink
      // from 12 to 6.6 and fade from 1 to 0.28.
      float a = (90.0f - 36.0f * static_cast<float>(i)) * Engine::Mathf::Deg2Rad;
      float fade = 1.0f - 0.08f * static_cast<float>(i);
      p.Circle({64 + 46 * std::cos(a), 64 + 46 * std::sin(a)}, 12.0f - 0.6f * static_cast<float>(i),
               {1, 1, 1, fade});
    }
  });
}

bool IsIcon(const Engine::Sprite* sprite) {
  if (!sprite) return false;
  // Asking for each sprite may create icons nobody has used yet. The list is written by hand, and
  // an icon left out of it would be reported as no icon.
  for (Icon icon : {Icon::Home, Icon::Menu, Icon::Profile, Icon::Settings, Icon::LearningSummary, Icon::Close,
                    Icon::Back, Icon::Next, Icon::Play, Icon::Record, Icon::Restart, Icon::Star, Icon::Trash,
                    Icon::Check, Icon::Book, Icon::Music})
    if (IconSprite(icon).get() == sprite) return true;
  return false;
}

// Returns nullptr without a button. Size and ink are worked out at the call, so a button resized
// or recoloured later needs another call, which reuses the child.
Engine::Image* SetIcon(Engine::Button* button, Icon icon, float share) {
  if (!button) return nullptr;
  auto* parent = button->transform();
  Engine::Image* image = nullptr;
  if (auto* found = parent->Find("Icon")) image = found->GetComponent<Engine::Image>();
  if (!image) {
    auto* object = Engine::GameObject::Create("Icon", parent);
    object->AddComponent<Engine::RectTransform>();
    image = object->AddComponent<Engine::Image>();
  }
  auto* own = dynamic_cast<Engine::RectTransform*>(parent);
  // A parent without a RectTransform counts as 100 by 100. A button of 200 by 80 with a share of
  // 0.6 gets an icon of 48 by 48; the lower bound of 1 keeps a button whose size is still zero
  // from giving an empty one.
  Engine::Vector2 size = own ? own->rect().size() : Engine::Vector2{100, 100};
  float side = std::max(1.0f, std::min(size.x, size.y) * share);
  auto* rect = image->rectTransform();
  rect->SetSizeDelta({side, side});
  rect->SetAnchoredPosition({0, 0});
  image->SetSprite(IconSprite(icon));
  image->preserveAspect = true;
  // Taps have to reach the button underneath, not stop at its icon.
  image->raycastTarget = false;
  image->SetColor(LabelColorOn(FillBehind(parent)));
  return image;
}

}  // namespace EngineCore::UI::Theme
