/*
 * Holds the picker installed in each world; Current lends a plain pointer, null until Install has
 * been called.
 */
#include "web/ContentServerPicker.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IContentServerPicker>> installed;
}  // namespace

IContentServerPicker* IContentServerPicker::Current() { return installed->get(); }

void IContentServerPicker::Install(std::shared_ptr<IContentServerPicker> picker) {
  *installed = std::move(picker);
}
