/*
 * Loads a picture by web request, from disk or from an address, and wraps the whole of it in a
 * sprite. Create starts the request and returns a task; the sprite is made in a continuation on
 * the main thread once the download ends.
 */
#include "dashboard/data/media/WebRequestSpriteCreator.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/core/EngineWebRequestAsyncOperationExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/assets/Texture2D.h"
#include "platform/net/WebRequest.h"

namespace VazDashboard::Services {

Engine::Task<std::shared_ptr<Engine::Sprite>> WebRequestSpriteCreator::Create(const std::string& imagePath) {
  const std::filesystem::path path(imagePath);
  const bool local = path.is_absolute();
  auto request = Engine::WebRequest::Get(local ? "file://" + imagePath : imagePath);
  if (local) request.SetAllowFileUrls(true);
  auto handler = std::make_shared<Engine::DownloadHandlerTexture>(false);
  request.SetDownloadHandler(handler);
  return ThenOnMainThread(
      EngineWebRequestAsyncOperationExtensions::ToTask(request.Send()), [handler, imagePath](bool) {
        // The handler is captured so that it outlives this call. The request's own outcome is
        // ignored: whether a texture came out decides, and a missing one faults the task with the
        // path in the message.
        auto texture = handler->texture();
        if (!texture) throw Engine::InvalidDataException("No picture could be read from " + imagePath + ".");
        return Engine::Sprite::Create(
            texture,
            Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Engine::Vector2(0.5f, 0.5f));
      });
}

}  // namespace VazDashboard::Services
