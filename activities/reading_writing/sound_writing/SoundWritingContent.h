#pragma once
// The content of the sound-writing row being played, rebuilt whole at every load, and the checks
// the row must meet for the scene that plays it.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/RowChecks.h"
#include "activities/reading_writing/sound_writing/SoundWritingDataInfo.h"
#include "masterdata/sound/SoundContentTables.h"

namespace SoundWriting {

// What the scene offers: islands, jump sets, height markers, letter slots and key slots.
struct SceneCapacity {
  size_t islands = 0;
  size_t jumpSets = 0;
  size_t heightMarkers = 0;
  size_t letterSlots = 0;
  size_t keys = 0;
};

struct SoundWritingData {
  int exerciseID = 0;
  std::string bgm, wrongSound;
  std::vector<std::string> effectSoundList, guidance_audio;
  std::vector<std::string> keywordValue, keywordImg, keywordBoxImg, keywordAudios;
  std::vector<std::string> keywordChars, keywordCharsImg, keywordCharsAudios;

  // Named positions of the sound lists (valid once the row passed its checks).
  const std::string& KivoSmileEffect() const { return effectSoundList[0]; }
  const std::string& TypingEffect() const { return effectSoundList[1]; }
  const std::string& WrongTypingEffect() const { return effectSoundList[2]; }
  const std::string& PencilEffect() const { return effectSoundList[3]; }
  const std::string& TrashEffect() const { return effectSoundList[4]; }
  const std::string& CompleteEffect() const { return effectSoundList[5]; }
  const std::string& KivoJumpEffect() const { return effectSoundList[6]; }
  const std::string& NarrationTapLand() const { return guidance_audio[0]; }
  const std::string& NarrationTyping() const { return guidance_audio[1]; }
  const std::string& NarrationTypingAffordance() const { return guidance_audio[2]; }
  const std::string& NarrationFreeWriting() const { return guidance_audio[3]; }
};

// The intro and outro of the sequence frame: character 2 (rusk), the row's intro and outro.
struct SoundWritingSequence {
  int characterIndex = 2;
  std::string introText;
  std::vector<std::string> outroTexts;
  std::string introSoundPath;
  std::vector<std::string> outroSound;
};

// The content of the row being played, one for the whole process; each load overwrites it.
class SoundWritingDataManager : public SoundWritingData {
 public:
  using Row = Orvane::MasterInfoSoundWritingActivity;

  static SoundWritingDataManager& Instance();

  // Looks the row up and takes it; false (nothing changed) when the table has no such row.
  bool LoadSoundWritingData(int exerciseId);
  bool OnInitialize(int exerciseId) { return LoadSoundWritingData(exerciseId); }
  // Takes the row itself, its key as the exercise id.
  void OnInitialize(const Row& row);

  std::shared_ptr<const Row> soundWritingData;
  SoundWritingSequence sequenceData;

 private:
  void Take(std::shared_ptr<const Row> row, int exerciseId);
};

// The row's content: picture paths "sound_writing_{id}/{entry}", key pictures
// "s_wa_keyboard_res/{part}" re-joined with ','.
SoundWritingData MakeSoundWritingData(const Orvane::MasterInfoSoundWritingActivity& row, int exerciseID);

// The row's needs for a scene of `scene`: a keyword for every island with its pictures, sound and
// units (as many key pictures and unit sounds as units, letters within the slots, units within the
// keys), jump sets and height markers for every island, seven effects, four narrations and the
// frame's intro and outro columns.
void CheckSoundWritingRow(Activities::RowChecks& need, const Orvane::MasterInfoSoundWritingActivity& row,
                          const SceneCapacity& scene);

}  // namespace SoundWriting
