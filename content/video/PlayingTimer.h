#pragma once
// Adds up the frame time while the video player on its object plays, and tells whether nearly the
// whole clip was watched (at most `sparTimeToClear` seconds left).
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"

namespace VeskMedia {

class PlayingTimer : public Engine::MonoBehaviour {
 public:
  float sparTimeToClear = 10;
  Engine::Ref<Engine::VideoPlayer> player;

  float PlayingTime() const { return playingTime; }
  void SetPlayingTime(float seconds) { playingTime = seconds; }
  // The playing time over the clip's length; 0 while the length is unknown.
  double Percent() const;
  bool IsWatchedAllVideo() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  double ClipLength() const;
  float playingTime = 0;
};

}  // namespace VeskMedia
