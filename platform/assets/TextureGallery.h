#pragma once
// Saving a texture into the photo gallery, encoded as its file name says.
#include <filesystem>
#include <string>

namespace Engine {

class Texture2D;

// Encodes `texture` by the file name's extension (".jpg": JPEG at quality 75, ".png": PNG; any
// case) and saves it with PhotoGallery::SaveImage into the (possibly nested) album. Another
// extension, or a name PhotoGallery refuses: ArgumentException.
std::filesystem::path SaveTextureToGallery(const Texture2D& texture, const std::string& album,
                                           const std::string& fileName);

}  // namespace Engine
