/*
 * Draws the kit's characters from a table of looks and hands them out as sprites. A name, or a
 * picture path reduced to a name and a pose, is looked up in the table, and the row found goes
 * with the pose into a callback that paints a 300 by 400 canvas, y pointing up. Painting has a
 * fixed order: the whole figure enlarged in one dark colour, the same figure at true size in its
 * own colours, then the face. A new character is just a new row, as long as its ears, face and
 * mark are kinds already drawn.
 */
#include "engine/widgets/ThemeCharacters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"

namespace EngineCore::UI::Theme {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr int kWidth = 300, kHeight = 400;
constexpr Color kOutline{0.122f, 0.133f, 0.2f, 1};  // #1F2233
constexpr Color kEyeWhite{1, 1, 1, 1};
constexpr Color kCheek{1, 0.45f, 0.55f, 0.5f};
constexpr Color kTongue{0.96f, 0.42f, 0.5f, 1};
// Passed as `grow` in the outline pass; the fill painted over it afterwards leaves a dark rim of
// about this width.
constexpr float kOutlineWidth = 6;

enum class Ears { None, Round, Long, Floppy, Pointy, BigPointy, Antennae, Antenna, Spikes, Tufts };
// The face also settles things beyond itself: Beak and Mask take accent-coloured feet and get no
// mouth, Mask a wider belly, and Visor goes without cheeks.
enum class Face { Plain, Muzzle, Beak, Visor, Mask };
// The tails and the scarf are painted in Figure, the bow, spot and buttons in DrawFace. Whiskers
// has a hand in both: a tail there, the lines and the nose's colour here.
enum class Mark { None, Scarf, Bow, Spot, Whiskers, FoxTail, DragonTail, Buttons };

// What sets one character apart from the others.
struct Look {
  const char* name;
  // `belly` also colours the muzzle, the mask and the inside of round ears, so a change to it
  // shows in all of them.
  Color body, belly, accent;
  Ears ears;
  Face face;
  Mark mark;
};

// Splits 0xRRGGBB into channels from 0 to 1, always opaque: 0x4AA3DF gives 74, 163 and 223 out of
// 255, about 0.29, 0.64 and 0.87.
constexpr Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

const Look kLooks[] = {
    {"kivo", Hex(0x4AA3DF), Hex(0xD4ECFB), Hex(0xE8453C), Ears::Round, Face::Muzzle, Mark::Scarf},
    {"tamsin", Hex(0xF49AC1), Hex(0xFFE3EE), Hex(0x8E5BD6), Ears::Long, Face::Muzzle, Mark::Bow},
    {"rusk", Hex(0xC08A5B), Hex(0xF3DEC6), Hex(0x7B4F2E), Ears::Floppy, Face::Muzzle, Mark::Spot},
    {"zarn", Hex(0x6CC36A), Hex(0xE3F5C8), Hex(0xF2B134), Ears::Spikes, Face::Plain, Mark::DragonTail},
    {"fennix", Hex(0xF28C38), Hex(0xFFF1DE), Hex(0xFFD0A8), Ears::BigPointy, Face::Muzzle, Mark::FoxTail},
    {"vessa", Hex(0x8E72D6), Hex(0xE6DDF8), Hex(0xF6B93B), Ears::Tufts, Face::Beak, Mark::None},
    {"kesh", Hex(0x9AA5B4), Hex(0xEEF1F5), Hex(0xF7A8C4), Ears::Pointy, Face::Muzzle, Mark::Whiskers},
    {"orbel", Hex(0xF5C542), Hex(0xFFF0B8), Hex(0x3FD1E8), Ears::Antenna, Face::Visor, Mark::Buttons},
    {"pennow", Hex(0x2F4A6D), Hex(0xFFFFFF), Hex(0xF59E2B), Ears::None, Face::Mask, Mark::None},
};

// `f` is the share of brightness kept, so 0.8 darkens by a fifth; the alpha stays as it is.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Reflects a point across the canvas's middle line, x = 150: {70, 336} becomes {230, 336}. Turns
// are not reflected, so callers negate the angle of a tilted ellipse themselves.
Vector2 Mirror(Vector2 v) { return {kWidth - v.x, v.y}; }

// Both sides of a symmetric part, given its left one.
template <typename Part>
void BothSides(Part part) {
  part(false);
  part(true);
}

// The shapes that make the figure's outline, grown by `grow` and painted in `paint` (the outline
// pass) or in their own colours (paint empty).
void Figure(PixelPainter& p, const Look& look, CharacterPose pose, float grow, const Color* paint) {
  // The outline pass gets one colour for every shape. Details inside the silhouette, such as inner
  // ears and belly, test `paint` and are left out of that pass, as the fills would cover them
  // anyway.
  auto ink = [&](Color own) { return paint ? *paint : own; };
  const Color body = look.body, accent = look.accent;
  // Behind everything: tails.
  if (look.mark == Mark::FoxTail) {
    p.Ellipse({238, 104}, {44 + grow, 92 + grow}, ink(body), -38);
    if (!paint) p.Ellipse({272, 164}, {22, 36}, Color::white(), -38);
  } else if (look.mark == Mark::DragonTail) {
    // A polygon has no radius to enlarge, so its corners are pushed outwards by hand; the two at
    // the body's side move only up or down, as the body hides that edge.
    const Vector2 tail[] = {{200, 40 - grow}, {292 + grow, 70}, {206, 110 + grow}};
    p.Polygon(tail, ink(body));
  } else if (look.mark == Mark::Whiskers) {
    p.Line({222, 60}, {278, 150}, 20 + 2 * grow, ink(body));
    p.Circle({278, 150}, 14 + grow, ink(body));
  }
  // Ears and such above the head.
  switch (look.ears) {
    case Ears::Round:
      BothSides([&](bool right) {
        Vector2 c = right ? Mirror({70, 336}) : Vector2{70, 336};
        p.Circle(c, 34 + grow, ink(body));
        if (!paint) p.Circle(c, 18, look.belly);
      });
      break;
    case Ears::Long:
      BothSides([&](bool right) {
        Vector2 c = right ? Mirror({96, 342}) : Vector2{96, 342};
        float turn = right ? -20.0f : 20.0f;
        p.Ellipse(c, {23 + grow, 56 + grow}, ink(body), turn);
        if (!paint) p.Ellipse(c, {11, 40}, Hex(0xFFC1D9), turn);
      });
      break;
    case Ears::Pointy:
    case Ears::BigPointy:
      BothSides([&](bool right) {
        bool big = look.ears == Ears::BigPointy;
        Vector2 a = big ? Vector2{44, 284} : Vector2{70, 300}, tip = big ? Vector2{58, 394} : Vector2{84, 380},
                b = big ? Vector2{136, 334} : Vector2{140, 344};
        auto side = [&](Vector2 v) { return right ? Mirror(v) : v; };
        Vector2 centre{(a.x + tip.x + b.x) / 3, (a.y + tip.y + b.y) / 3};
        // Moves a corner away from the triangle's centre by `grow` units, then reflects it for the
        // right ear. For the small ear the centre is about {98, 341}, so {70, 300} moves to about
        // {66.6, 295} when `grow` is 6. The lower bound of 1 on the distance keeps the division
        // from ever being by zero.
        auto out = [&](Vector2 v) {
          float dx = v.x - centre.x, dy = v.y - centre.y, d = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
          return side({v.x + dx / d * grow, v.y + dy / d * grow});
        };
        const Vector2 ear[] = {out(a), out(tip), out(b)};
        p.Polygon(ear, ink(body));
        if (!paint) {
          // The inner ear is the same triangle shrunk to 55% about its centre, so it keeps its
          // shape inside either ear size.
          auto in = [&](Vector2 v) { return side(Vector2::Lerp(centre, v, 0.55f)); };
          const Vector2 inner[] = {in(a), in(tip), in(b)};
          p.Polygon(inner, accent);
        }
      });
      break;
    case Ears::Antennae:
    case Ears::Antenna:
      BothSides([&](bool right) {
        // A single antenna stands on the middle line, so the second side has nothing to add.
        if (look.ears == Ears::Antenna && right) return;
        Vector2 base = look.ears == Ears::Antenna ? Vector2{150, 350} : (right ? Mirror({122, 350}) : Vector2{122, 350});
        Vector2 top = look.ears == Ears::Antenna ? Vector2{150, 384} : (right ? Mirror({100, 384}) : Vector2{100, 384});
        p.Line(base, top, 8 + 2 * grow, ink(Darker(body, 0.7f)));
        p.Circle(top, 12 + grow, ink(accent));
      });
      break;
    case Ears::Spikes:
      for (float x : {112.0f, 150.0f, 188.0f}) {
        // The middle spike is the tallest: with 6 units of outline its point reaches 400, exactly
        // the canvas's height, so there is no room to raise it.
        float top = x == 150.0f ? 394.0f : 380.0f;
        const Vector2 spike[] = {{x - 20 - grow, 330}, {x, top + grow}, {x + 20 + grow, 330}};
        p.Polygon(spike, ink(accent));
      }
      break;
    case Ears::Tufts:
      BothSides([&](bool right) {
        auto side = [&](Vector2 v) { return right ? Mirror(v) : v; };
        const Vector2 tuft[] = {side({74 - grow, 318}), side({66 - grow, 378 + grow}), side({124, 342})};
        p.Polygon(tuft, ink(Darker(body, 0.8f)));
      });
      break;
    case Ears::None:
    // Floppy ears hang over the sides of the head, so they wait until it is painted, at the end of
    // Figure.
    case Ears::Floppy:
      break;
  }
  // Arms: one waves, or both cheer.
  BothSides([&](bool right) {
    Vector2 shoulder = right ? Vector2{218, 168} : Vector2{82, 168};
    // The arm on the picture's right is raised in both poses; the left one hangs down unless the
    // character cheers.
    bool up = right || pose == CharacterPose::Cheering;
    Vector2 hand = up ? (right ? Vector2{268, 248} : Vector2{32, 248}) : Vector2{42, 92};
    p.Line(shoulder, hand, 34 + 2 * grow, ink(body));
    p.Circle(hand, 20 + grow, ink(body));
  });
  // Feet, body, head.
  Color feet = look.face == Face::Mask || look.face == Face::Beak ? accent : Darker(body, 0.85f);
  BothSides([&](bool right) { p.Ellipse(right ? Mirror({108, 24}) : Vector2{108, 24}, {40 + grow, 20 + grow}, ink(feet)); });
  p.Ellipse({150, 122}, {88 + grow, 100 + grow}, ink(body));
  if (!paint) p.Ellipse({150, 110}, {look.face == Face::Mask ? 66.0f : 56.0f, 68}, look.belly);
  // Painted after the belly but before the head, which covers the scarf's upper edge so that it
  // seems tucked under the chin.
  if (!paint && look.mark == Mark::Scarf) {
    p.RoundedBox({82, 168, 136, 30}, 15, accent);
    const Vector2 end[] = {{172, 176}, {204, 176}, {212, 118}, {184, 122}};
    p.Polygon(end, accent);
  }
  p.Circle({150, 262}, 96 + grow, ink(body));
  if (look.ears == Ears::Floppy)
    BothSides([&](bool right) {
      p.Ellipse(right ? Mirror({62, 248}) : Vector2{62, 248}, {30 + grow, 64 + grow}, ink(accent), right ? 16.0f : -16.0f);
    });
}

void DrawFace(PixelPainter& p, const Look& look, CharacterPose pose) {
  const Color dark = kOutline;
  bool cheering = pose == CharacterPose::Cheering;
  switch (look.face) {
    case Face::Muzzle:
      p.Ellipse({150, 230}, {54, 38}, look.belly);
      break;
    case Face::Mask:
      p.Ellipse({150, 258}, {74, 66}, look.belly);
      break;
    case Face::Visor:
      p.RoundedBox({78, 248, 144, 62}, 31, Hex(0x2A2F45));
      break;
    case Face::Plain:
    case Face::Beak:
      break;
  }
  // Goes under the eyes: the right eye, centred at {188, 280}, lies on this patch and would vanish
  // if the patch came later.
  if (look.mark == Mark::Spot) p.Ellipse({190, 284}, {36, 32}, look.accent);
  // Eyes.
  float eyeRadius = look.face == Face::Beak ? 28.0f : 22.0f;
  BothSides([&](bool right) {
    Vector2 c = right ? Mirror({112, 280}) : Vector2{112, 280};
    if (look.face == Face::Visor) {
      // Angles run anticlockwise from the right, so 20 to 160 degrees is an arch: an eye closed in
      // a smile. The visor's eyes glow in the accent colour and need no white behind them.
      if (cheering)
        p.Arc({c.x, c.y - 6}, 13, 8, 20, 160, look.accent);
      else
        p.Circle(c, 14, look.accent);
      return;
    }
    // A coloured ring round each large eye. Its radius of 35 leaves 6 units between the two rings,
    // whose centres are 76 apart.
    if (look.face == Face::Beak) p.Circle(c, eyeRadius + 7, look.accent);
    if (cheering) {
      p.Circle(c, eyeRadius, kEyeWhite);
      p.Arc({c.x, c.y - 8}, 14, 8, 20, 160, dark);
      return;
    }
    p.Circle(c, eyeRadius, kEyeWhite);
    // The pupil's and the glint's offsets are the same for both eyes, not mirrored, so that both
    // look the same way.
    p.Circle({c.x + 3, c.y - 3}, eyeRadius * 0.55f, dark);
    p.Circle({c.x + 8, c.y + 5}, eyeRadius * 0.2f, kEyeWhite);
  });
  // Nose or beak.
  if (look.face == Face::Beak || look.face == Face::Mask) {
    const Vector2 beak[] = {{132, 252}, {168, 252}, {150, 226}};
    p.Polygon(beak, look.accent);
  } else if (look.face == Face::Plain) {
    p.Circle({136, 250}, 5, dark);
    p.Circle({164, 250}, 5, dark);
  } else if (look.face == Face::Muzzle) {
    p.Ellipse({150, 248}, {14, 10}, look.mark == Mark::Whiskers ? look.accent : dark);
  }
  // Mouth.
  if (look.face != Face::Beak && look.face != Face::Mask) {
    Vector2 m{150, look.face == Face::Visor ? 232.0f : 234.0f};
    if (cheering) {
      // An open mouth as a half ellipse: a flat upper edge from left to right, then eleven points
      // back along the curve. Step 6 is the lowest, 24 units below the edge. Steps 0 and 12 would
      // only repeat the two corners.
      std::vector<Vector2> mouth{{m.x - 26, m.y}, {m.x + 26, m.y}};
      for (int i = 1; i < 12; ++i) {
        float a = Engine::Mathf::PI * i / 12;
        mouth.push_back({m.x + 26 * std::cos(a), m.y - 24 * std::sin(a)});
      }
      p.Polygon(mouth, dark);
      p.Ellipse({m.x, m.y - 15}, {13, 7}, kTongue);
    } else {
      p.Arc({m.x, m.y + 8}, 20, 6, 215, 325, dark);
    }
  }
  if (look.face != Face::Visor) BothSides([&](bool right) { p.Circle(right ? Mirror({84, 238}) : Vector2{84, 238}, 13, kCheek); });
  // Marks on the face and head.
  if (look.mark == Mark::Whiskers)
    BothSides([&](bool right) {
      auto side = [&](Vector2 v) { return right ? Mirror(v) : v; };
      p.Line(side({106, 242}), side({54, 254}), 4, dark);
      p.Line(side({106, 232}), side({54, 228}), 4, dark);
    });
  if (look.mark == Mark::Bow) {
    // The bow's knot sits on the centre of the right long ear, {204, 342}, not on the middle of
    // the head.
    const Vector2 left[] = {{204, 342}, {174, 366}, {176, 318}};
    const Vector2 right[] = {{204, 342}, {234, 366}, {232, 318}};
    p.Polygon(left, look.accent);
    p.Polygon(right, look.accent);
    p.Circle({204, 342}, 10, Darker(look.accent, 0.8f));
  }
  if (look.mark == Mark::Buttons)
    for (float y : {88.0f, 118.0f, 148.0f}) p.Circle({150, y}, 8, look.accent);
}

// The outline has to be finished for the whole figure before any fill. Outlining part by part
// would leave dark seams where arms, head and body overlap.
void DrawCharacter(PixelPainter& p, const Look& look, CharacterPose pose) {
  Figure(p, look, pose, kOutlineWidth, &kOutline);
  Figure(p, look, pose, 0, nullptr);
  DrawFace(p, look, pose);
}

// The match is exact, case included. The pointer returned leads into the constant table and stays
// valid for the whole run.
const Look* Find(std::string_view name) {
  for (const Look& look : kLooks)
    if (name == look.name) return &look;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& CharacterNames() {
  // Built once, on the first call, in the table's order; later calls return a reference to the
  // same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Look& look : kLooks) all.emplace_back(look.name);
    return all;
  }();
  return names;
}

std::shared_ptr<Engine::Sprite> CharacterSprite(std::string_view name, CharacterPose pose) {
  const Look* look = Find(name);
  if (!look) return nullptr;
  bool cheering = pose == CharacterPose::Cheering;
  // The name holds both things the drawing depends on, character and pose. The callback copies the
  // pointer to the row, not the caller's `name`, whose text may be gone by the time it runs.
  return DrawnSprite(std::string("theme/character/") + look->name + (cheering ? "_cheering" : "_greeting"), kWidth,
                     kHeight, [look, pose](PixelPainter& p) { DrawCharacter(p, *look, pose); });
}

std::shared_ptr<Engine::Sprite> CharacterPicture(std::string_view picture) {
  // Only the part after the last slash counts: "Sequence/Kivo_Outro" becomes "Kivo_Outro", then
  // "kivo_outro", then "kivo" in the cheering pose. A file extension is not removed, so a name
  // with one finds nothing.
  if (auto slash = picture.find_last_of('/'); slash != std::string_view::npos) picture.remove_prefix(slash + 1);
  std::string lower(picture);
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  CharacterPose pose = CharacterPose::Greeting;
  for (auto [suffix, p] : {std::pair{"_outro", CharacterPose::Cheering}, {"_intro", CharacterPose::Greeting}})
    if (lower.size() > std::char_traits<char>::length(suffix) && lower.ends_with(suffix)) {
      lower.resize(lower.size() - std::char_traits<char>::length(suffix));
      pose = p;
    }
  // Compared after the suffix is gone, so "cat_kesh_outro" is found as well.
  if (lower == "cat_kesh") lower = "kesh";
  return CharacterSprite(lower, pose);
}

}  // namespace EngineCore::UI::Theme
