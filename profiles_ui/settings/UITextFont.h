#pragma once
// The font of a text by UI language: its own list of (language, font slot) pairs when it has
// one, otherwise the app's list; the slot names a face of the app's font table.
#include <memory>
#include <vector>

#include "engine/localization/FontInfo.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"

namespace ProfilesUi {

class UITextFont : public Engine::MonoBehaviour {
 public:
  std::vector<FontInfo> fontInfos;

  // The app's list and font table (by slot number), set by the root object.
  static inline Engine::PerWorld<std::vector<FontInfo>> appFontInfos;
  static inline Engine::PerWorld<std::vector<std::shared_ptr<Engine::Font>>> fontTable;

  // Applies the font of the current UI language; leaves the font when none fits.
  void SetFont();

 protected:
  void Start() override { SetFont(); }
};

}  // namespace ProfilesUi
