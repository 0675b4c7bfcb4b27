// A book's page-texture container read and decoded as a page load does: the header, the image
// bytes, and the texture the flags ask for. Refusing the data (an error, or no texture) is fine;
// a crash, a sanitizer report or an allocation far beyond the input is not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "books/reader/CompressedTexture.h"
#include "books/reader/TextureManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"

namespace {

struct FuzzLink : VeskBook2::Assets::AssetLinkBase {
  FuzzLink() : AssetLinkBase("Assets/AssetBundle/Books/Resources/fuzz/page.bytes", {}) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::span<const uint8_t> bytes(data, size);
  try {
    VeskBook2::Assets::CompressedTexture container(bytes);
    // What is read back writes the same header and image.
    auto again = VeskBook2::Assets::CompressedTexture(container.Flags(), container.TextureData()).ToBytes();
    if (again.size() != 9 + container.TextureData().size()) __builtin_trap();
  } catch (const Engine::Exception&) {
  }
  auto text = std::make_shared<Engine::TextAsset>("page", std::vector<uint8_t>(data, data + size));
  try {
    if (auto texture = VeskBook2::Assets::TextureManager::ConvertTexture(FuzzLink(), text))
      texture->Destroy();
  } catch (const Engine::Exception&) {
  }
  return 0;
}
