/*
 * Shrinks or enlarges a photo so that its longer side has the given length, and writes the result
 * as a JPEG. Create decodes the source file, takes the new size from CalculateTargetSize, samples
 * the photo once per target pixel and stores the encoded bytes. The cellular network check is also
 * defined here and shares no state with the thumbnails.
 */
#include "dashboard/data/media/EngineThumbnailCreator.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/data/media/EngineCellularNetworkDetector.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"

namespace VazDashboard::Services {

// One factor scales both sides, which keeps the proportions, and fractions are cut off: 300x200
// with a maximum of 512 has the factor 1.7067 and becomes 512x341, from 341.33.
Engine::Vector2Int EngineThumbnailCreator::CalculateTargetSize(int width, int height, int maxWidthHeight) {
  const float factor = static_cast<float>(maxWidthHeight) / static_cast<float>(std::max(width, height));
  return Engine::Vector2Int{static_cast<int>(factor * static_cast<float>(width)),
                            static_cast<int>(factor * static_cast<float>(height))};
}

void EngineThumbnailCreator::Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
                                    int maxWidthHeight) {
  const auto bytes = Engine::Files::ReadAllBytes(sourceImagePath);
  // The 2x2 size is only a placeholder: LoadImage gives the texture the photo's size, so width()
  // and height() must be read after it.
  auto source = Engine::Texture2D::Create(2, 2);
  source->LoadImage(bytes);
  const auto size = CalculateTargetSize(source->width(), source->height(), maxWidthHeight);
  auto target = Engine::Texture2D::Create(size.x, size.y, source->format(), true);
  std::vector<Engine::Color> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  // Pixels run row by row: the remainder of i is the column, the quotient the row. At 512 wide, i
  // = 513 is column 1 of row 1, so u is 1/512.
  for (size_t i = 0; i < pixels.size(); ++i) {
    const float u = static_cast<float>(i % static_cast<size_t>(size.x)) / static_cast<float>(size.x);
    const float v = static_cast<float>(i / static_cast<size_t>(size.x)) / static_cast<float>(size.y);
    pixels[i] = source->GetPixelBilinear(u, v);
  }
  target->SetPixels(pixels);
  target->Apply();
  const auto jpeg = target->EncodeToJPG();
  Engine::Files::WriteAllBytes(thumbnailPath, jpeg);
}

// A local network and no connection at all both answer false.
bool EngineCellularNetworkDetector::IsOnCellularNetwork() {
  return Engine::Reachability::InternetReachability() ==
         Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

}  // namespace VazDashboard::Services
