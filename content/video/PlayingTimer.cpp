/*
 * Counts frame time while the player runs and compares the sum with the clip's length. Seeking
 * does not change the sum and replayed parts add to it again, so Percent can pass 1.
 */
#include "content/video/PlayingTimer.h"

#include "platform/scene/Runtime.h"

namespace VeskMedia {

void PlayingTimer::Awake() { player = GetComponent<Engine::VideoPlayer>(); }

void PlayingTimer::Update() {
  if (auto* live = player.Get(); live && live->isPlaying()) playingTime += Engine::Time::deltaTime();
}

// An assigned clip gives the length; without one the player's own length is used.
double PlayingTimer::ClipLength() const {
  auto* live = player.Get();
  if (!live) return 0;
  return live->clip ? live->clip->length() : live->length();
}

double PlayingTimer::Percent() const {
  double length = ClipLength();
  return length > 0 ? playingTime / length : 0;
}

bool PlayingTimer::IsWatchedAllVideo() const { return ClipLength() - playingTime <= sparTimeToClear; }

}  // namespace VeskMedia
