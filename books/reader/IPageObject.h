#pragma once
// What everything on a book page that owns assets does, so that the page loads and unloads its
// content in one sweep: load at once, load over frames, release; and three authoring steps.
#include "platform/scene/Routine.h"

namespace VeskBook2::Pages {

class IPageObject {
 public:
  virtual ~IPageObject() = default;
  virtual void Load() = 0;
  // With `loadConcurrently` the object may start routines of its own and wait for them.
  virtual Engine::Routine LoadAsync(bool loadConcurrently) = 0;
  virtual void Unload() = 0;
  virtual void EnableEditorPreview() {}
  virtual void DisableEditorPreview() {}
  virtual void PrepareForBuild() {}
};

}  // namespace VeskBook2::Pages
