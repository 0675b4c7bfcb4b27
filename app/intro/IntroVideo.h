#pragma once
// The intro video: plays the first of `introClip` on the scene's video player and ends the splash
// of the live intro manager when the video ends, fails, has no clip or is skipped with the right
// arrow key.
#include <memory>
#include <vector>

#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"

class IntroVideo : public Engine::MonoBehaviour {
 public:
  std::vector<std::shared_ptr<Engine::VideoClip>> introClip;
  Engine::Ref<Engine::VideoPlayer> player;
  bool continueToRunning = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Prepared(Engine::VideoPlayer* source);
  int endSubscription_ = 0;
  int errorSubscription_ = 0;
  int preparedSubscription_ = 0;
};
