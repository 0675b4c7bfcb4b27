#pragma once
// Assets made by code when they are first loaded through Resources (a picture painted only once it
// is shown), not when the app starts.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/Asset.h"

namespace Engine {

// Registers `make` under `path`: it runs once, on the thread of the first Load, LoadAll or
// LoadAsync that reaches the path, and what it gives stays registered as by Resources::Register.
// A maker that throws is logged and finds nothing (and runs again next time). Register and
// Unregister of the path forget the maker.
void RegisterLazyAsset(std::string_view path, std::function<std::shared_ptr<Asset>()> make);

}  // namespace Engine
