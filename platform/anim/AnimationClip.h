#pragma once
// An animation clip as data: its name, length, frame rate, looping and the events at clip times.
// The clip's curves are not kept: nothing is drawn, only time, events and lengths matter.
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A method called by name on the components of the animated object when the clip passes `time`.
struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float time, std::string functionName, std::string stringParameter = {})
      : time(time), functionName(std::move(functionName)), stringParameter(std::move(stringParameter)) {}

  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  // An object handed to the method (a component, a record); empty when none.
  std::any objectReferenceParameter;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false, float frameRate = 60)
      : name(std::move(name)), length(length), frameRate(frameRate), isLooping(loop) {}
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false,
                                               float frameRate = 60) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop, frameRate);
  }

  std::string name;
  float length;
  float frameRate;
  bool isLooping;

  // Kept in time order; events at the same time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void SetEvents(std::vector<AnimationEvent> events);
  void ClearEvents() { events_.clear(); }

 private:
  std::vector<AnimationEvent> events_;
};

}  // namespace Engine
