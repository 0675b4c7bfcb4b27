/*
 * Picks the encoder from the file name's extension, then hands the encoded bytes to PhotoGallery
 * under the name as given.
 */
#include "platform/assets/TextureGallery.h"

#include <algorithm>

#include "platform/assets/Texture2D.h"
#include "platform/device/PhotoGallery.h"
#include "platform/runtime/Errors.h"

namespace Engine {

std::filesystem::path SaveTextureToGallery(const Texture2D& texture, const std::string& album,
                                           const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  // Only this copy is lowered; the saved name keeps its case.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::vector<uint8_t> bytes;
  if (extension == ".jpg")
    bytes = texture.EncodeToJPG(75);
  else if (extension == ".png")
    bytes = texture.EncodeToPNG();
  else
    throw ArgumentException("\"" + fileName + "\" is neither a .jpg nor a .png file.", "fileName");
  return PhotoGallery::SaveImage(bytes, album, fileName);
}

}  // namespace Engine
