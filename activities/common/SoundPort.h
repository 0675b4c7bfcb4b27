#pragma once
// What an activity's parts ask of its sounds: a clip of the activity's sound folder once or
// looped on a channel, a narration reported as audio played, and a channel stopped. Every
// activity manager of the kit answers it (ActivityBase); a family's host interface extends it
// (virtually), so that its parts reach the sounds through the host they were handed.
//
//   class MazeHunterHost : public virtual Activities::SoundPort { ... };
//   if (auto* m = host.Get()) m->Play(sound);
#include <functional>
#include <string>

namespace Activities {

class SoundPort {
 public:
  using Action = std::function<void()>;

  virtual ~SoundPort() = default;
  // A sound of the folder once on a free channel; `onComplete` after its length (at once when missing).
  virtual void Play(const std::string& sound, Action onComplete = {}) const = 0;
  // Reported as audio played, then played.
  virtual void Say(const std::string& text, const std::string& sound, Action onComplete = {}) const = 0;
  // A sound of the folder looped on `channel` until the channel is stopped.
  virtual void PlayLoop(const std::string& sound, int channel) const = 0;
  virtual void StopChannel(int channel) const = 0;
};

}  // namespace Activities
