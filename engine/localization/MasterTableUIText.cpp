#include "engine/localization/MasterTableUIText.h"

#include "platform/scene/Runtime.h"

std::optional<MasterTableUIText::Dictionary> MasterTableUIText::mstTableUIText;

namespace {
// A new world starts before the master data has loaded.
const int resetHook = Engine::Runtime::AddResetHook([] { MasterTableUIText::mstTableUIText.reset(); });
}  // namespace

MasterTableUIText::MasterTableUIText() { mstTableUIText.emplace(); }

std::optional<MasterInfoUIText> MasterTableUIText::GetInfo(std::string_view key) {
  if (!mstTableUIText) return std::nullopt;
  auto it = mstTableUIText->find(std::string(key));
  if (it == mstTableUIText->end()) return std::nullopt;
  return it->second;
}
