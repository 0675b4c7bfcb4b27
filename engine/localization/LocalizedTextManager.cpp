#include "engine/localization/LocalizedTextManager.h"

#include <vector>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

Engine::PerWorld<std::optional<std::unordered_map<std::string, MasterInfoUIText>>>
    LocalizedTextManager::mstTableUiText;
Engine::PerWorld<Engine::SystemLanguage> LocalizedTextManager::systemLanguage{
    Engine::SystemLanguage::English};

namespace {

using Engine::SystemLanguage;

// Lines end with CR LF, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

void LocalizedTextManager::LoadTable() {
  if (*mstTableUiText) return;
  // Stored before reading, so a failed load is not tried again.
  auto& table = mstTableUiText->emplace();
  auto asset = Resources::Load<Engine::TextAsset>(TablePath);
  if (!asset) {
    Debug::LogErrorFormat("not found LocalTable : [{0}]", TablePath);
    return;
  }
  std::string text = asset->text();
  auto lines = SplitLines(text);
  for (size_t i = 1; i < lines.size(); ++i) {
    auto fields = Engine::Strings::Split(lines[i], '\t');
    if (fields.size() < 7) continue;
    MasterInfoUIText info;
    info.UITextMid = fields[0];
    info.KoKr = fields[1];
    info.EnUs = fields[2];
    info.ViVi = fields[3];
    info.EsEs = fields[4];
    info.ZhCn = fields[5];
    info.IDID = fields[6];
    // Keys are unique by the format; a repeated one keeps its first texts.
    if (!table.emplace(fields[0], std::move(info)).second)
      Debug::LogErrorFormat("duplicate UiText key : {0}", fields[0]);
  }
}

std::string LocalizedTextManager::GetText(std::string_view key) {
  if (!*mstTableUiText) LoadTable();
  std::optional<MasterInfoUIText> record;
  if (auto it = (*mstTableUiText)->find(std::string(key)); it != (*mstTableUiText)->end())
    record = it->second;
  else if (*MasterTableUIText::mstTableUIText)
    record = MasterTableUIText::GetInfo(key);
  if (!record) {
    Debug::LogErrorFormat("not found UiText key : {0}", key);
    return std::string(key);
  }
  auto text = GetText(*record);
  if (!text || text->empty()) {
    Debug::LogErrorFormat("found UI text is null or empty, key : {0}", key);
    return std::string(key);
  }
  return *text;
}

std::optional<std::string> LocalizedTextManager::GetText(const MasterInfoUIText& info) {
  const std::optional<std::string>* field = &info.EnUs;
  switch (*systemLanguage) {
    case SystemLanguage::Korean:
      field = &info.KoKr;
      break;
    case SystemLanguage::Vietnamese:
      field = &info.ViVi;
      break;
    case SystemLanguage::Spanish:
      field = &info.EsEs;
      break;
    case SystemLanguage::ChineseSimplified:
      field = &info.ZhCn;
      break;
    case SystemLanguage::Indonesian:
      field = &info.IDID;
      break;
    default:
      break;
  }
  if (!*field) return std::nullopt;
  if ((*field)->find("\\n") == std::string::npos) return **field;
  return Engine::Strings::Replace(**field, "\\n", "\n");
}

std::string LocalizedTextManager::GetLanguageAsCode() {
  switch (*systemLanguage) {
    case SystemLanguage::Korean:
      return "ko";
    case SystemLanguage::Vietnamese:
      return "vi";
    case SystemLanguage::Spanish:
      return "es";
    case SystemLanguage::ChineseSimplified:
      return "zh";
    case SystemLanguage::Indonesian:
      return "id";
    default:
      return "en";
  }
}
