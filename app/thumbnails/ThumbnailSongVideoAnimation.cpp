/*
 * Finds a thumbnail's clip and render texture by path suffix and joins player and raw image
 * through that texture.
 */
#include "app/thumbnails/ThumbnailSongVideoAnimation.h"

#include "platform/assets/Resources.h"
#include "platform/assets/VideoClip.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"

void ThumbnailSongVideoAnimation::SongThumbnailVideoStart(const std::string& path) {
  targetRawImage = gameObject()->GetComponent<Engine::RawImage>();
  videoRenderTexture = Engine::Resources::Load<Engine::RenderTexture>(Engine::Format("{0}_Anim", path));
  // The raw image and render texture are already stored here, but without a player the image is
  // not given the texture.
  if (!videoPlayer) return;
  videoPlayer->clip = Engine::Resources::Load<Engine::VideoClip>(Engine::Format("{0}_Video", path));
  videoPlayer->targetTexture = videoRenderTexture;
  if (targetRawImage) targetRawImage->SetTexture(videoRenderTexture);
}
