/*
 * Shows a localised message box and ties its answer to the life of the component that asked.
 */
#include "activities/common/VolumePrompt.h"

#include <utility>

#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"

namespace Activities {

void CheckDeviceVolume(Engine::MonoBehaviour* owner, std::function<void()> onOk) {
  // The callback tests this Ref before running, so a press after the owner is gone does nothing.
  Engine::Ref<Engine::MonoBehaviour> self = owner;
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_POPUP_VOLUME_REQUEST"),
                                  [self, onOk = std::move(onOk)] {
                                    if (self && onOk) onOk();
                                  });
}

}  // namespace Activities
