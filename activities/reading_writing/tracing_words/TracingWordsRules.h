#pragma once
// The pure rules of word tracing: the handle's answer to a touch, a press's answer, when ink adds a
// point, the letters' stroke table and the view positions of a long word.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace TracingWords {

// Distances in world units of the tracing canvas.
struct HandleLimits {
  static constexpr float take = 0.4f;     // a press closer than this is taken
  static constexpr float reach = 0.5f;    // a target closer than this is reached
  static constexpr float miss = 1.5f;     // a target farther than this is missed
  static constexpr float inkStep = 0.3f;  // ink adds a point after this much travel
};

enum class HandleAct { None, Reached, Finished, Missed };

struct HandleAnswer {
  bool ink = false;  // the touch adds ink
  HandleAct act = HandleAct::None;
  bool operator==(const HandleAnswer&) const = default;
};

// A touch `distance` from target point `step` of a stroke whose last point is `strokeLength`.
inline HandleAnswer Handle(int step, int strokeLength, float distance) {
  HandleAnswer answer;
  answer.ink = step > 0 || distance < HandleLimits::take;
  if (distance > HandleLimits::miss)
    answer.act = HandleAct::Missed;
  else if (distance < HandleLimits::reach)
    answer.act = step >= strokeLength ? HandleAct::Finished : HandleAct::Reached;
  return answer;
}

enum class PressAct { Take, Ignore, Reset };

// A press: with ink drawn past the first target it must land near the last drawn point (else it
// is ignored); otherwise near the target point (else the handle goes back to the stroke's start).
inline PressAct Press(bool inkDrawn, int step, float toLastInk, float toTarget) {
  if (inkDrawn && step > 0) return toLastInk < HandleLimits::take ? PressAct::Take : PressAct::Ignore;
  return toTarget < HandleLimits::take ? PressAct::Take : PressAct::Reset;
}

// Ink adds a point (rather than only stretching the last one) past the ink step, or when forced.
inline bool AddsInkPoint(float fromLast, bool force) { return force || fromLast > HandleLimits::inkStep; }

// A letter's strokes in its template's local units (centre origin), each in drawing order.
using Stroke = std::vector<Engine::Vector2>;
struct LetterShape {
  char letter = 0;
  std::vector<Stroke> strokes;
  // The same strokes in finer steps, for the letter's pictures: its curves drawn round.
  std::vector<Stroke> drawn;
};
// The size of a letter template, the widest gap between two points of a stroke and between two
// points of its drawn path.
struct LetterBox {
  static constexpr float width = 400;
  static constexpr float height = 560;
  static constexpr float pointGap = 70;
  static constexpr float drawnGap = 16;
};
// The letters a to z; none for any other character.
std::optional<LetterShape> LetterStrokes(char c);

// What is left of a word once characters other than letters, digits and underscore, and the
// underscore itself, are taken out.
std::string LettersOf(const std::string& word);

// The letters whose places the view moves to, one per view, for a word of `letters` letters: none
// below four; else every third letter from letter 1, the last view on the last letter when the
// letters do not divide by three.
std::vector<int> ViewLetters(int letters);

}  // namespace TracingWords
