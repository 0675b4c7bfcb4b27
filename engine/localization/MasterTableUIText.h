#pragma once
// The master data's UI-text table: one record per key with a text per app language. The master
// data fills `mstTableUIText` when it loads; until then the dictionary is unset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"

// One UI-text record. A text read from the master data may be absent.
struct MasterInfoUIText {
  std::string UITextMid;
  int32_t Version = 0;
  std::optional<std::string> KoKr = std::string();
  std::optional<std::string> EnUs = std::string();
  std::optional<std::string> ViVi = std::string();
  std::optional<std::string> EsEs = std::string();
  std::optional<std::string> ZhCn = std::string();
  std::optional<std::string> IDID = std::string();
  VESK_FIELDS(MasterInfoUIText, void, UITextMid, Version, KoKr, EnUs, ViVi, EsEs, ZhCn, IDID)
};

class MasterTableUIText {
 public:
  using Dictionary = std::unordered_map<std::string, MasterInfoUIText>;

  // Unset until a table object is made; the master data fills it from every row of `ui_text`.
  static Engine::PerWorld<std::optional<Dictionary>> mstTableUIText;

  // Creates the dictionary empty.
  MasterTableUIText();

  // The record whose key equals `key`; none when the key is absent or the table does not exist.
  static std::optional<MasterInfoUIText> GetInfo(std::string_view key);
};
