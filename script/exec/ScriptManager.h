#pragma once
// The registry of the scripts and libraries loaded for running, one read-only master per GUID.
// Script components run copies of the masters (Script::MakeACopy); libraries are shared.
//
// A master is registered before it is read, so a dependency cycle finds the entry under
// construction. A read that throws, or a text past a ScriptLimits bound, unregisters its entry
// again: the next load tries afresh and no component copies a half-read master. Masters whose text
// asset is destroyed (or released) are unloaded by UnloadDestroyed, which the scene layer runs after
// every scene load and unload; an unloaded library stays as an empty shell (no functions, bodies
// or variables) until UnloadEverything, since nodes of other masters may still point at it.
//
// The editor hooks belong to an authoring host; the app installs none.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/Guid.h"

namespace VeskScript {

class Script;
class ScriptLibrary;

// A node that names a member of another library and binds to it once the libraries are read.
class ILibraryLinkNode {
 public:
  virtual ~ILibraryLinkNode() = default;
  virtual void ResolveLibraryLink() = 0;
};

class ScriptManager {
 public:
  // A scene's library entry: the GUID as written by the authoring tools, and the library's asset.
  struct LibraryReference {
    std::string guid;
    std::shared_ptr<Engine::TextAsset> libAsset;
  };
  using FindEditorScriptDelegate = std::function<Script*(const Engine::Guid&)>;
  using FindEditorLibraryDelegate = std::function<ScriptLibrary*(const Engine::Guid&)>;
  using FindTextAssetDelegate = std::function<std::shared_ptr<Engine::TextAsset>(const Engine::Guid&, bool& isEditorAsset)>;

  // The master of the GUID, else the asset read as a new one; null without a live asset or when
  // the text is past a bound. An exception of the read reaches the caller, the entry unregistered.
  static Script* GetOrLoadScript(const Engine::Guid& guid, const std::shared_ptr<Engine::TextAsset>& asset,
                                 bool isEditorScript);
  static ScriptLibrary* GetOrLoadLibrary(const Engine::Guid& guid, const std::shared_ptr<Engine::TextAsset>& asset,
                                         bool isEditorLib);
  // Registers and reads every new library of the list, then parses their function bodies, so
  // bodies may name libraries later in the list or in a cycle. A GUID text that is no GUID (the
  // platform's format error) or an exception of one read skips or unregisters that entry; the
  // others are finished, then the first exception is raised again.
  static void LoadLibraries(std::span<const LibraryReference> entries);

  static Script* FindScript(const Engine::Guid& guid);
  static ScriptLibrary* FindLibrary(const Engine::Guid& guid);
  static Script* FindEditorScript(const Engine::Guid& guid);
  static ScriptLibrary* FindEditorLibrary(const Engine::Guid& guid);
  static Script* GetOrLoadScriptInEditor(const Engine::Guid& guid, bool isReadOnly);
  static ScriptLibrary* GetOrLoadLibraryInEditor(const Engine::Guid& guid, bool isReadOnly);

  static int LoadedLibraryCount();
  static int LoadedScriptCount();
  // "- Select Library to load -", then the name of each loaded library in load order.
  static const std::vector<std::string>& GetAvailableLibraryNames();
  static ScriptLibrary* GetLibraryAtIndex(int index);

  // Scene-reference GUIDs in use; kept only inside the authoring editor outside play mode.
  static Engine::Guid GetNewSceneRefGUID();
  static bool RegisterSceneReferenceGUID(const Engine::Guid& guid);
  static void ReleaseSceneReferenceGUID(const Engine::Guid& guid);

  // Every node of every loaded library that names another library's member binds to it again.
  static void ResolveLibraryLinks();
  // Every registered script, then every registered library, looks its missing scene objects up again.
  static void RefreshSceneReferences();
  static void RefreshSceneReferences(ScriptLibrary& library);
  static void UnloadDestroyed();
  static void UnloadEverything();

  static void SetFindEditorScript(FindEditorScriptDelegate hook);
  static void SetGetOrLoadEditorScript(FindEditorScriptDelegate hook);
  static void SetFindEditorLibrary(FindEditorLibraryDelegate hook);
  static void SetGetOrLoadEditorLibrary(FindEditorLibraryDelegate hook);
  static void SetFindTextAsset(FindTextAssetDelegate hook);
};

}  // namespace VeskScript
