#include "platform/assets/DownloadHandlers.h"

#include <vector>

namespace Engine {

namespace {

// The file name of an address: after the last "/", before any query.
std::string LastSegment(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool DownloadHandlerTexture::CompleteContent() {
  auto tex = Texture2D::Create(2, 2);
  if (!tex->LoadImage(Data(), !readable_)) {
    error_ = "Failed to decode the downloaded image.";
    return false;
  }
  texture_ = std::move(tex);
  return true;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
  auto* h = dynamic_cast<DownloadHandlerTexture*>(request.GetDownloadHandler());
  return h ? h->texture() : nullptr;
}

bool DownloadHandlerAudioClip::CompleteContent() {
  try {
    std::string name = LastSegment(url_);
    size_t dot = name.rfind('.');
    clip_ = AudioCodec::Decode(Data(), dot == std::string::npos ? name : name.substr(0, dot), type_);
    return true;
  } catch (const std::exception& e) {
    error_ = std::string("Failed to decode the downloaded audio: ") + e.what();
    return false;
  }
}

std::shared_ptr<AudioClip> DownloadHandlerAudioClip::GetContent(const WebRequest& request) {
  auto* h = dynamic_cast<DownloadHandlerAudioClip*>(request.GetDownloadHandler());
  return h ? h->audioClip() : nullptr;
}

}  // namespace Engine
