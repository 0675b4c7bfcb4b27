#pragma once
// The base of the counting games whose child moves one object at a time to its goal (the dinosaur
// bus, the snacks): the content row of the exercise, the intro with the game's StartGame as its end,
// the tutorial flag, the count sounds (the music ducked while a count speaks), the drag-trace
// recorder, switching the registered characters' dragging, colliders and layers, and the back
// button. A game checks the columns it indexes in CheckRow; a refused row plays no intro.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/drag3d/CharacterRegistry.h"
#include "activities/common/drag3d/DragHandler.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbers {

class CharacterReferenceFinder;

class NumbersGameManager : public Activities::ActivityBase, public CharacterRegistry {
 public:
  static constexpr const char* SoundBundlePath = "Sounds_zentri_counting";
  using Row = Orvane::MasterInfoZentriCounting;

  std::vector<Engine::Ref<Engine::GameObject>> objs;
  std::vector<Engine::Ref<CharacterReferenceFinder>> objRefs;

  // A text column of the row; empty when the row leaves it out.
  static std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }

  bool IsCleared() const { return isCleared_; }
  const Row* CountingDataInfo() const { return row_ ? &*row_ : nullptr; }
  ::CountDataCollection* CountDataCollectionManager() const { return recorder_.Get(); }

  // Reads the row and starts the intro; a missing id or row, or a refused row, stops here.
  void ShowIntroScene();
  virtual void StartGame() = 0;

  // `CompleteAudio`[count] on channel 2 with channels 0 and 1 at 0.4 until it ends; out of range:
  // an error and `onComplete` at once.
  void PlayCountingSound(int count, const Row& row, Action onComplete);
  void PlayOtherSound(const std::string& sound, Action onComplete = {}) const;
  void PlayeSoundAndCallCompleteAction(const std::string& sound, Action onComplete = {}) const;
  // `EffectsAudio` by an index given as text (animation events).
  void PlayEffectAudio(const std::string& index) const;
  void PlayMusic() const;

  void SetDragabbles(bool draggable);
  void SetDragabble(CharacterReferenceFinder* finder, bool draggable);
  void SetColliders(bool enabled);
  void SetCollider(CharacterReferenceFinder* finder, bool enabled);
  void SetLayers(eLayer layer);
  // Registers a character unless it is tagged "Player".
  void AddToRefs(CharacterReferenceFinder* finder) override;

  void StartRecording() const;
  void StopRecording(bool isCorrect) const;

 protected:
  NumbersGameManager() : ActivityBase(SoundBundlePath, "NumbersGameManager") {}
  // The row's needs beyond the frame; false refuses it.
  virtual bool CheckRow(const Row&) { return true; }
  // Call first in a game's Awake.
  void SetUpWhenCreated();
  void Start() override;
  void OnDisable() override;

 private:
  std::optional<Row> row_;
  bool isCleared_ = false;
  Engine::Ref<::CountDataCollection> recorder_;
};

}  // namespace ZentriExerciseNumbers
