/*
 * Turns a lower-case letter into the strokes to trace, and a word into its plain letters and view
 * positions. Shape builds each stroke as a Path of closely spaced grid points; LetterStrokes then
 * has Points walk that path twice, once at the wide gap of the traced targets and once at the fine
 * gap of the drawn picture. LettersOf and ViewLetters work on their own, and no state is kept
 * between calls.
 */
#include "activities/reading_writing/tracing_words/TracingWordsRules.h"

#include <cctype>
#include <algorithm>
#include <cmath>

namespace TracingWords {

using Engine::Vector2;

namespace {

// The letters are drawn on a small grid (x about -40..40, baseline -40, x-height 20, ascender 60,
// descender -70) and scaled up to the template.
constexpr float kGrid = 4;
constexpr float kPi = 3.14159265f;

struct Path {
  std::vector<Vector2> dense;
  Path& Line(Vector2 a, Vector2 b) {
    // A path already begun skips i = 0, so the shared join is not stored twice. The new piece must
    // therefore start where the last one ended: in 'f' the arc ends at (-10, 40), just where its
    // line begins.
    for (int i = dense.empty() ? 0 : 1; i <= 20; ++i) dense.push_back(a + (b - a) * (i / 20.0f));
    return *this;
  }
  // From `from` to `to` degrees (counter-clockwise when to > from).
  Path& Arc(Vector2 centre, float radius, float from, float to) {
    for (int i = dense.empty() ? 0 : 1; i <= 48; ++i) {
      // Falling angles run clockwise: for 'b', 180 to -180, i = 12 gives 90 degrees, so the ring
      // leaves the stem over the top.
      float a = (from + (to - from) * (i / 48.0f)) * kPi / 180;
      dense.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    return *this;
  }
  Path& Dot(Vector2 at) {
    dense.push_back(at);
    return *this;
  }
  // Even points along the path, no farther apart than `gap`.
  Stroke Points(float gap) const {
    Stroke out;
    if (dense.empty()) return out;
    std::vector<Vector2> scaled;
    // Scaling comes before measuring because `gap` is in template units. The lowest descender,
    // -70, becomes -280, exactly the lower edge of the 560-high LetterBox.
    for (auto p : dense) scaled.push_back(p * kGrid);
    // A dot has no length to divide, so it stays a stroke of one point.
    if (scaled.size() == 1) return scaled;
    std::vector<float> at{0};
    for (size_t i = 1; i < scaled.size(); ++i) at.push_back(at.back() + Vector2::Distance(scaled[i - 1], scaled[i]));
    // Rounding up keeps each step within the gap: 'l' is 400 long, so a gap of 70 gives 6 steps of
    // about 66.7, hence 7 points. The minimum of 1 keeps the division by n below valid for a path
    // of no length.
    const int n = std::max(1, static_cast<int>(std::ceil(at.back() / gap)));
    size_t j = 1;
    for (int k = 0; k <= n; ++k) {
      float want = at.back() * k / n;
      while (j + 1 < scaled.size() && at[j] < want) ++j;
      // j only moves forward, since `want` grows with k. A span of zero, from two equal points,
      // would divide by zero, so t stays 0 there.
      float span = at[j] - at[j - 1];
      float t = span > 0 ? std::clamp((want - at[j - 1]) / span, 0.0f, 1.0f) : 0;
      out.push_back(scaled[j - 1] + (scaled[j] - scaled[j - 1]) * t);
    }
    return out;
  }
};

// The builders return a reference to this temporary, which dies with the full expression; the
// braced lists in Shape copy it in time, but a reference kept longer would dangle.
Path P() { return {}; }

std::vector<Path> Shape(char c) {
  // With radius 30 this centre makes the bowl reach from the baseline, -40, to the x-height, 20.
  const Vector2 bowl{0, -10};
  switch (c) {
    case 'a': return {P().Arc(bowl, 30, 60, 420), P().Line({30, 20}, {30, -40})};
    case 'b': return {P().Line({-30, 60}, {-30, -40}), P().Arc(bowl, 30, 180, -180)};
    case 'c': return {P().Arc(bowl, 30, 45, 315)};
    case 'd': return {P().Arc(bowl, 30, 0, 360), P().Line({30, 60}, {30, -40})};
    case 'e': return {P().Line({-30, -10}, {30, -10}).Arc(bowl, 30, 0, 315)};
    case 'f': return {P().Arc({10, 40}, 20, 0, 180).Line({-10, 40}, {-10, -40}), P().Line({-30, 15}, {10, 15})};
    case 'g':
      return {P().Arc(bowl, 30, 0, 360), P().Line({30, 20}, {30, -40}).Arc({0, -40}, 30, 0, -180)};
    case 'h': return {P().Line({-30, 60}, {-30, -40}), P().Arc({0, -5}, 30, 180, 0).Line({30, -5}, {30, -40})};
    case 'i': return {P().Line({0, 20}, {0, -40}), P().Dot({0, 45})};
    case 'j':
      return {P().Line({10, 20}, {10, -50}).Arc({-10, -50}, 20, 0, -180), P().Dot({10, 45})};
    case 'k':
      return {P().Line({-25, 60}, {-25, -40}), P().Line({25, 20}, {-25, -10}), P().Line({-15, -4}, {25, -40})};
    case 'l': return {P().Line({0, 60}, {0, -40})};
    case 'm':
      return {P().Line({-40, 20}, {-40, -40}), P().Arc({-20, 0}, 20, 180, 0).Line({0, 0}, {0, -40}),
              P().Arc({20, 0}, 20, 180, 0).Line({40, 0}, {40, -40})};
    case 'n': return {P().Line({-30, 20}, {-30, -40}), P().Arc({0, -5}, 30, 180, 0).Line({30, -5}, {30, -40})};
    case 'o': return {P().Arc(bowl, 30, 90, 450)};
    case 'p': return {P().Line({-30, 20}, {-30, -70}), P().Arc(bowl, 30, 180, -180)};
    case 'q': return {P().Arc(bowl, 30, 0, 360), P().Line({30, 20}, {30, -70})};
    case 'r': return {P().Line({-20, 20}, {-20, -40}), P().Arc({5, -5}, 25, 180, 60)};
    case 's': return {P().Arc({0, 5}, 15, 30, 270).Arc({0, -25}, 15, 90, -210)};
    case 't': return {P().Line({0, 50}, {0, -40}), P().Line({-25, 15}, {25, 15})};
    case 'u': return {P().Line({-30, 20}, {-30, -10}).Arc(bowl, 30, 180, 360), P().Line({30, 20}, {30, -40})};
    case 'v': return {P().Line({-30, 20}, {0, -40}).Line({0, -40}, {30, 20})};
    case 'w':
      return {P().Line({-40, 20}, {-20, -40}).Line({-20, -40}, {0, 10}).Line({0, 10}, {20, -40}).Line({20, -40}, {40, 20})};
    case 'x': return {P().Line({-30, 20}, {30, -40}), P().Line({30, 20}, {-30, -40})};
    case 'y': return {P().Line({-30, 20}, {0, -30}), P().Line({30, 20}, {-15, -70})};
    case 'z':
      return {P().Line({-30, 20}, {30, 20}).Line({30, 20}, {-30, -40}).Line({-30, -40}, {30, -40})};
    default: return {};
  }
}

}  // namespace

std::optional<LetterShape> LetterStrokes(char c) {
  auto paths = Shape(c);
  if (paths.empty()) return std::nullopt;
  LetterShape shape;
  shape.letter = c;
  // Both lists grow together, so index s means the same stroke in `strokes` and `drawn`.
  for (auto& p : paths) {
    shape.strokes.push_back(p.Points(LetterBox::pointGap));
    shape.drawn.push_back(p.Points(LetterBox::drawnGap));
  }
  return shape;
}

std::string LettersOf(const std::string& word) {
  std::string out;
  // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
  // may hold for bytes above 127.
  for (unsigned char c : word)
    if (std::isalnum(c)) out.push_back(static_cast<char>(c));
  return out;
}

std::vector<int> ViewLetters(int letters) {
  std::vector<int> out;
  if (letters < 4) return out;
  int scrollCount = letters / 3;
  const int rest = letters % 3;
  // A word that divides by three needs one view fewer: six letters would otherwise give 1, 4 and
  // 7, past the last index, 5. Eight letters keep all three views: 1, 4 and 7.
  if (rest == 0) --scrollCount;
  for (int g = 0; g <= scrollCount; ++g) out.push_back(g == scrollCount && rest > 0 ? letters - 1 : 3 * g + 1);
  return out;
}

}  // namespace TracingWords
