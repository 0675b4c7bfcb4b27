#include "platform/assets/AssetTypes.h"

namespace Engine {

void RegisterAssetTypes() { TypeOf<TextAsset>(); }

}  // namespace Engine
