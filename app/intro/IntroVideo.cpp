/*
 * Plays the intro clip and gathers the ways it can end into one flag, continueToRunning. Player
 * callbacks, a missing clip and the skip key just raise that flag, and Update acts on it on a
 * frame of its own, so the intro manager is not called from inside a player event. Start asks for
 * preparation and Prepared begins playback once the player reports back.
 */
#include "app/intro/IntroVideo.h"

#include "app/intro/IntroManager.h"
#include "engine/debug/Debug.h"
#include "platform/input/Input.h"

void IntroVideo::Awake() {
  if (!player) player = gameObject()->GetComponent<Engine::VideoPlayer>();
  if (player && !introClip.empty()) player->clip = introClip.front();
}

void IntroVideo::OnEnable() {
  if (!player) return;
  Engine::Ref<IntroVideo> self(this);
  endSubscription_ = player->loopPointReached.Connect([self](Engine::VideoPlayer*) {
    if (self) self->continueToRunning = true;
  });
  errorSubscription_ = player->errorReceived.Connect([self](Engine::VideoPlayer*, const std::string& error) {
    Debug::LogErrorFormat("Video Playback Error: {0}", error);
    if (self) self->continueToRunning = true;
  });
}

void IntroVideo::OnDisable() {
  if (!player) return;
  player->loopPointReached.Disconnect(endSubscription_);
  player->errorReceived.Disconnect(errorSubscription_);
  player->prepareCompleted.Disconnect(preparedSubscription_);
  endSubscription_ = errorSubscription_ = preparedSubscription_ = 0;
}

void IntroVideo::Start() {
  // With nothing to play, no player event would come, so the flag is raised here and the next
  // Update ends the intro.
  if (!player || !player->clip) {
    continueToRunning = true;
    return;
  }
  Engine::Ref<IntroVideo> self(this);
  preparedSubscription_ = player->prepareCompleted.Connect([self](Engine::VideoPlayer* source) {
    if (self) self->Prepared(source);
  });
  player->Prepare();
}

void IntroVideo::Prepared(Engine::VideoPlayer* source) {
  if (player) player->prepareCompleted.Disconnect(preparedSubscription_);
  preparedSubscription_ = 0;
  if (!source) {
    Debug::LogError("Null source player.");
    continueToRunning = true;
  } else if (source->isPrepared()) {
    source->Play();
  } else {
    Debug::LogError("Source player not prepared.");
    continueToRunning = true;
  }
}

void IntroVideo::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) continueToRunning = true;
  if (!continueToRunning) return;
  // The flag is lowered before the call, so one raised flag gives one VideoPlayerEnd.
  continueToRunning = false;
  if (auto* intro = IntroManager::_instance->Get()) intro->VideoPlayerEnd();
}

void IntroVideo::OnDestroy() {
  if (player) player->clip = nullptr;
}
