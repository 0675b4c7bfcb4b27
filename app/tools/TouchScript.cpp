/*
 * Turns a text script into steps and plays them as input, driven by a hook that runs before each
 * frame's update. Parse checks every line first, so playing can rely on well-formed steps in frame
 * order. OnFrame first finishes a typing or drag under way, then plays all steps that are due,
 * stopping early at a hold, a quit, or a step that needs more frames. Frames are counted from
 * startFrame_, which moves forward whenever the script has been held.
 */
#include "app/tools/TouchScript.h"

#include <charconv>
#include <sstream>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The whole text must be the number: "5x" and an empty text both fail, since parsing has to
// succeed and also end at the last character.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Leaves the centre untouched and returns false when the object is missing or has no rectangle.
bool CentreOf(const std::string& path, Engine::Vector2& centre) {
  auto* go = Engine::GameObject::Find(path);
  auto* rect = go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
  if (!rect) return false;
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 lie on a diagonal, whose midpoint is the centre even for a rotated rectangle:
  // x values of 100 and 300 give 200.
  centre = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return true;
}

// Whether the topmost thing a finger meets at `at` is the object, one of its children or one of
// its parents: a named object that something else covers (a popup over a game) is not tapped
// through the cover.
bool Uncovered(const std::string& path, Engine::Vector2 at) {
  auto* system = Engine::EventSystem::current();
  auto* target = Engine::GameObject::Find(path);
  // When nothing can be tested, or the ray meets nothing, the object counts as uncovered and the
  // tap goes ahead.
  if (!system || !target) return true;
  Engine::PointerEventData data(system);
  data.position = at;
  std::vector<Engine::RaycastResult> hits;
  system->RaycastAll(data, hits);
  if (hits.empty() || !hits.front().gameObject) return true;
  auto related = [](Engine::GameObject* a, Engine::GameObject* b) {
    // The walk starts at the object itself, so an object is related to itself.
    for (auto* t = a->transform(); t; t = t->parent())
      if (t->gameObject() == b) return true;
    return false;
  };
  auto* top = hits.front().gameObject;
  // Both directions count: a label inside a button may be hit instead of the button, or a parent
  // panel instead of a child that takes no rays.
  return related(top, target) || related(target, top);
}

// Whether an active text shows `part` (a box's message, a field's dots).
bool Shown(const std::string& part) {
  for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
    if (text->isActiveAndEnabled() && text->text().find(part) != std::string::npos) return true;
  return false;
}

constexpr int kDragFrames = 5;
// With 2, a tap on frame 30 has its text typed on frame 32.
constexpr int kFocusFrames = 2;

}  // namespace

// The first bad line ends the parse and discards the steps read so far. Line numbers in errors
// start at 1 and include blank lines and comments.
std::optional<TouchScript> TouchScript::Parse(std::string_view text, std::string& error) {
  TouchScript script;
  int number = 0;
  for (const auto& raw : Engine::Strings::Split(text, '\n')) {
    ++number;
    std::string line(Engine::Strings::Trim(raw));
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string frame, kind, object, dx, dy, extra;
    in >> frame >> kind >> object;
    // A typed text is the rest of the line, blanks inside it kept.
    std::string rest;
    // The rest is kept whole for typed text and also split into words, so that the other kinds can
    // reject surplus ones.
    std::getline(in, rest);
    std::istringstream(rest) >> dx >> dy >> extra;
    Step step;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (!ReadNumber(frame, step.frame) || step.frame < 0) return fail("the frame is not a number: " + frame);
    if (kind != "quit" && object.empty()) return fail("no object named");
    step.object = object;
    if (kind == "text" || kind == "see") {
      // The whole rest of the line is typed, blanks inside it kept.
      step.kind = kind == "text" ? Step::Kind::Text : Step::Kind::See;
      // The first word was read as the object, so it is joined back on: "Mina" and "  Park" give
      // "Mina  Park".
      step.text = std::string(Engine::Strings::Trim(object + rest));
      step.object.clear();
    } else if (kind == "key") {
      auto key = Engine::EnumParse<Engine::KeyCode>(object);
      if (!key || !dx.empty() ||
          (*key != Engine::KeyCode::Backspace && *key != Engine::KeyCode::Tab &&
           *key != Engine::KeyCode::Return && *key != Engine::KeyCode::KeypadEnter &&
           *key != Engine::KeyCode::Escape))
        return fail("a key step takes one of Backspace, Tab, Return, KeypadEnter, Escape");
      step.kind = Step::Kind::Key;
      step.key = *key;
      step.object.clear();
    } else if (kind == "click") {
      if (!dx.empty()) return fail("a click takes only an object");
      step.kind = Step::Kind::Click;
    } else if (kind == "quit") {
      if (!object.empty()) return fail("a quit takes nothing more");
      step.kind = Step::Kind::Quit;
    } else if (kind == "tap") {
      if (!dx.empty()) return fail("a tap takes only an object");
      step.kind = Step::Kind::Tap;
    } else if (kind == "drag") {
      if (!ReadNumber(dx, step.dx) || !ReadNumber(dy, step.dy) || !extra.empty())
        return fail("a drag takes an object and two distances");
      step.kind = Step::Kind::Drag;
    } else if (kind == "type") {
      step.text = std::string(Engine::Strings::Trim(rest));
      if (step.text.empty()) return fail("a type step takes an object and a text");
      step.kind = Step::Kind::Type;
    } else if (kind == "wait") {
      if (!dx.empty()) return fail("a wait takes only an object");
      step.kind = Step::Kind::Wait;
    } else {
      return fail("unknown step: " + kind);
    }
    // Equal frames are allowed and play in file order. OnFrame looks only at the next step, so an
    // earlier frame further down would be played late.
    if (!script.steps_.empty() && step.frame < script.steps_.back().frame)
      return fail("frames must not go back");
    script.steps_.push_back(step);
  }
  return script;
}

void TouchScript::Play(std::function<void(const std::string&)> report) {
  report_ = std::move(report);
  next_ = 0;
  startFrame_ = Engine::Time::frameCount();
  // The hook holds this object's address, so the script must stay in place while it plays.
  // Replacing the hook ends that of an earlier Play.
  hook_.emplace(Engine::FramePhase::PreUpdate, [this] { OnFrame(); });
}

void TouchScript::OnFrame() {
  if (typing_) {
    // The tap reaches the field over two frames; the text follows once it has focus.
    if (++typingFrames_ < kFocusFrames) return;
    Engine::Input::TypeText(std::move(*typing_));
    typing_.reset();
    return;
  }
  // A drag of 100, -50 moves by 20, -10 on each of the five frames after the press, and the finger
  // lifts on the last of them. Steps that fall due meanwhile run afterwards, and their frames are
  // not shifted.
  if (dragFramesLeft_ > 0) {
    dragX_ += stepX_;
    dragY_ += stepY_;
    Engine::Input::TouchMove(finger_, {dragX_, dragY_});
    if (--dragFramesLeft_ == 0) Engine::Input::TouchUp(finger_);
    return;
  }
  int frame = Engine::Time::frameCount() - startFrame_;
  while (next_ < steps_.size() && steps_[next_].frame <= frame) {
    const Step& step = steps_[next_];
    // A file named "@<path>" is what the run's caller hands over while it runs (a code it read).
    bool fromFile = step.kind == Step::Kind::Text && step.text.size() > 1 && step.text[0] == '@';
    if (fromFile) {
      // Held like a wait: the steps after it count from the frame the file came.
      if (!Engine::Files::FileExists(step.text.substr(1))) return;
      startFrame_ += frame - step.frame;
      frame = step.frame;
    }
    if (step.kind == Step::Kind::Wait || step.kind == Step::Kind::See) {
      // Held here until the object, the file or the text is there; the steps after it count from
      // this frame.
      bool there = step.kind == Step::Kind::See ? Shown(step.text)
                   : step.object[0] == '@'      ? Engine::Files::FileExists(step.object.substr(1))
                                                : Engine::GameObject::Find(step.object) != nullptr;
      // The index has not moved, so the same step is tried again on the next frame.
      if (!there) return;
      // A wait at frame 10 met at frame 60 moves the start by 50. The count is then 10 again, and
      // a step at frame 13 plays three frames later.
      startFrame_ += frame - step.frame;
      frame = step.frame;
      ++next_;
      if (report_) report_(step.kind == Step::Kind::Wait ? "wait: " + step.object : "see: " + step.text);
      continue;
    }
    // From here on the step is used up, so one whose object is missing or covered is reported and
    // skipped, not retried.
    ++next_;
    if (step.kind == Step::Kind::Quit) {
      if (report_) report_("quit");
      Engine::Application::Quit();
      return;
    }
    if (step.kind == Step::Kind::Text) {
      std::string text =
          fromFile ? std::string(Engine::Strings::Trim(Engine::Files::ReadAllText(step.text.substr(1)))) : step.text;
      // Each desktop handler is optional by itself: a missing one sends just its own kind of step
      // straight to the input.
      if (desktop_.text)
        desktop_.text(text);
      else
        Engine::Input::TypeText(text);
      if (report_) report_("text typed");
      continue;
    }
    if (step.kind == Step::Kind::Key) {
      if (desktop_.key)
        desktop_.key(step.key);
      else
        Engine::Input::PressKey(step.key);
      if (report_) report_("key: " + Engine::EnumName(step.key));
      continue;
    }
    Engine::Vector2 at;
    if (!CentreOf(step.object, at)) {
      if (report_) report_("touch script: no object " + step.object + " at frame " + std::to_string(frame));
      continue;
    }
    if ((step.kind == Step::Kind::Tap || step.kind == Step::Kind::Click) && !Uncovered(step.object, at)) {
      if (report_) report_("touch script: " + step.object + " is covered at frame " + std::to_string(frame));
      continue;
    }
    if (step.kind == Step::Kind::Click) {
      if (desktop_.click) {
        desktop_.click(at);
      } else {
        ++finger_;
        Engine::Input::TouchDown(finger_, at);
        Engine::Input::TouchUp(finger_);
      }
      if (report_) report_("click: " + step.object);
      continue;
    }
    // Each touch gets a new finger number. A drag keeps using this one for its moves and its
    // release on later frames, which works because no other step plays until it is done.
    ++finger_;
    Engine::Input::TouchDown(finger_, at);
    if (step.kind == Step::Kind::Tap || step.kind == Step::Kind::Type) {
      Engine::Input::TouchUp(finger_);
      if (step.kind == Step::Kind::Type) {
        typing_ = step.text;
        typingFrames_ = 0;
        if (report_) report_("type: " + step.object);
        // Ends this frame's work, so that no later step can take the focus away before the text is
        // typed.
        return;
      }
      if (report_) report_("tap: " + step.object);
    } else {
      dragX_ = at.x;
      dragY_ = at.y;
      stepX_ = step.dx / kDragFrames;
      stepY_ = step.dy / kDragFrames;
      // Only the press happens on this frame; the moves begin on the next.
      dragFramesLeft_ = kDragFrames;
      if (report_) report_("drag: " + step.object);
      return;
    }
  }
}
