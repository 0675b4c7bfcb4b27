#include "profiles_ui/settings/UITextFont.h"

#include <stdexcept>

#include "engine/debug/Debug.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

void UITextFont::SetFont() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  const auto& list = fontInfos.empty() ? *appFontInfos : fontInfos;
  auto language = LocalizedTextManager::Language();
  for (const auto& info : list) {
    if (info.language != language) continue;
    auto slot = static_cast<size_t>(static_cast<int>(info.fontType));
    const auto& table = *fontTable;
    if (slot >= table.size() || !table[slot]) {
      Debug::LogError(Engine::Format("fontType : {0}", Engine::EnumName(info.fontType)));
      Debug::LogError(Engine::Format("no font in slot {0}", static_cast<int>(slot)));
      return;
    }
    text->SetFont(table[slot]);
    return;
  }
}

}  // namespace ProfilesUi
