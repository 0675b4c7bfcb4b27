#include "engine/localization/MasterTableUIText.h"

// A new world starts before the master data has loaded.
Engine::PerWorld<std::optional<MasterTableUIText::Dictionary>> MasterTableUIText::mstTableUIText;

MasterTableUIText::MasterTableUIText() { mstTableUIText->emplace(); }

std::optional<MasterInfoUIText> MasterTableUIText::GetInfo(std::string_view key) {
  if (!*mstTableUIText) return std::nullopt;
  auto it = (*mstTableUIText)->find(std::string(key));
  if (it == (*mstTableUIText)->end()) return std::nullopt;
  return it->second;
}
