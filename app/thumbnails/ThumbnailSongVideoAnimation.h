#pragma once
// The animated thumbnail of a song or video in content lists: a short looping clip
// ("{path}_Video") played into its raw image through the render texture "{path}_Anim".
#include <memory>
#include <string>

#include "platform/assets/RenderTexture.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

class ThumbnailSongVideoAnimation : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  std::shared_ptr<Engine::RenderTexture> videoRenderTexture;
  Engine::Ref<Engine::RawImage> targetRawImage;

  void SongThumbnailVideoStart(const std::string& path);
};
