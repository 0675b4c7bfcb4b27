#pragma once
// What the reference finders register their characters with: the scene's counting game base
// implements it beside its component, and a finder finds it among the scene's components.
namespace ZentriExerciseNumbers {

class CharacterReferenceFinder;

class CharacterRegistry {
 public:
  virtual ~CharacterRegistry() = default;
  // Called by a finder each time it is initialised while its parts are not all set.
  virtual void AddToRefs(CharacterReferenceFinder* finder) = 0;
};

}  // namespace ZentriExerciseNumbers
