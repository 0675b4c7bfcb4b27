/*
 * Connects the generated master tables to the code that launches exercises. Register gives
 * ContentRowLookup one function per table, stored under the table's name, and sets the source from
 * which the additional fun rows are read. The functions read their table when they are called, so
 * registering copies no rows.
 */
#include "lessons/launch/ContentTables.h"

#include "lessons/balloon/SequenceBalloonPopManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/launch/ExerciseDispatch.h"
#include "masterdata/tables/MasterTables.h"

namespace Lessons {

// One line per table: its name as the dispatch table writes it, and the column naming the scene.
#define LESSONS_USE(T) ContentRowLookup::Use<Orvane::MasterTable##T>("MasterTable" #T)
// T is pasted into the table type, the record type and the text name, so ZentriCounting with
// CountScene gives MasterTableZentriCounting and the member MasterInfoZentriCounting::CountScene.
// A misspelt table or column therefore fails to compile.
#define LESSONS_USE_SCENE(T, column) \
  ContentRowLookup::Use<Orvane::MasterTable##T>("MasterTable" #T, &Orvane::MasterInfo##T::column)

// The lookups are kept per world, so a new world finds no rows until this has run in it. A table
// left out here makes Find return none for its name, just like a missing row.
void ContentTables::Register() {
  LESSONS_USE(ZentriPaintBucketSgle);
  LESSONS_USE(ZentriPaintBucketMix);
  LESSONS_USE(ZentriSortingBox);
  LESSONS_USE(ZentriColorMatch);
  LESSONS_USE(ZentriVending);
  LESSONS_USE(ZentriColorStickerQ);
  LESSONS_USE_SCENE(ZentriCounting, CountScene);
  LESSONS_USE_SCENE(ZentriBalloonPop, SceneName);
  LESSONS_USE(ZentriTrace);
  LESSONS_USE(ZentriNumberQuiz);
  LESSONS_USE_SCENE(ZentriShapeSpot, Scene);
  LESSONS_USE(ZentriQuiz);
  LESSONS_USE(ZentriLettercatch);
  LESSONS_USE(Zentri2NatureRemovestk);
  LESSONS_USE(Zentri2NatureScavenhun);
  LESSONS_USE_SCENE(Zentri2NatureSpot, Scene);
  LESSONS_USE(Zentri2NatureScene);
  LESSONS_USE(Zentri2NaturePhotoquiz);
  // The column need not be called a scene: SortType is handed on in the row's `scene` field.
  LESSONS_USE_SCENE(Zentri2Sort, SortType);
  LESSONS_USE(Zentri2NatureMaze);
  LESSONS_USE(Zentri2StemScene);
  LESSONS_USE_SCENE(Zentri2StemCoding, SceneName);
  LESSONS_USE(Zentri2StemAddition);
  LESSONS_USE(Zentri2StemCountsort);
  LESSONS_USE(Zentri2StemStickerquiz);
  LESSONS_USE(Zentri2StemAdditionQuiz);
  LESSONS_USE(RhymeFlashcard);
  LESSONS_USE(RhymePlay);
  LESSONS_USE(RhymeCardMemory);
  LESSONS_USE(CommonConstruction);
  LESSONS_USE(RhymeShadowMatching);
  LESSONS_USE(RhymeColoring);
  LESSONS_USE(RhymeTracing);
  LESSONS_USE(RhymeQuiztime);
  LESSONS_USE(RhymeSticker);
  LESSONS_USE(TalkDemo);
  LESSONS_USE_SCENE(TalkPictureMatching, PicturematchingScene);
  LESSONS_USE(TalkQuizTime);
  LESSONS_USE(ZentriColorsColoring);
  LESSONS_USE(ZentriShapesColoring);
  LESSONS_USE(ZentriNumbersColoring);
  LESSONS_USE(ZentriPhonicsMatching);
  LESSONS_USE(Zentri2NatureSort);
  LESSONS_USE(SoundCardMatch);
  LESSONS_USE(SoundBasketCatchImage);
  LESSONS_USE(SoundTapAnFennix);
  LESSONS_USE(SoundQuizTime);
  LESSONS_USE_SCENE(CommonMemoryGame, Scene);
  LESSONS_USE(TalkVoiceRecording);
  LESSONS_USE(TalkWordSearch);
  LESSONS_USE(ReadTapAnFennix);
  LESSONS_USE(ReadSentenceCompletion);
  LESSONS_USE(ZentriMazeHunter);
  LESSONS_USE(ZentriTracingWords);
  LESSONS_USE(RhymeVoiceRecording);
  LESSONS_USE(ZentriVoiceRecording);
  LESSONS_USE(TalkWritingActivity);
  LESSONS_USE(SoundWritingActivity);
  LESSONS_USE(ReadWritingActivity);
  LESSONS_USE(Zentri2StemWriting);
  LESSONS_USE(Zentri2NatureWriting);
  LESSONS_USE(ReadSpeakingActivity);
  LESSONS_USE(RhymeRhymeDetection);
  LESSONS_USE(TalkSpeakingActivity);
  LESSONS_USE(SoundSpeakActivity);
  LESSONS_USE(RhymeOnRimeDetection);
  LESSONS_USE(RhymePaPidentity);
  LESSONS_USE(RhymeOnRimeSynthesis);
  LESSONS_USE(RhymeBlendingWord);
  LESSONS_USE(RhymePaPisolation);
  LESSONS_USE(RhymeOnRimeBlending);
  LESSONS_USE(RhymeAnalyzingWord);
  LESSONS_USE(RhymeCountSyllables);
  LESSONS_USE(ZentriBlendSyllables);
  LESSONS_USE(ZentriSegmentSyllables);
  LESSONS_USE(ZentriPaCnvSounds);

  Lessons::FunRows::Current().source = []() -> std::optional<std::vector<Lessons::FunRow>> {
    auto dic = Orvane::MasterTableCommonAdditionalFun::GetDic();
    // A table that is not there gives none, while a table without rows gives an empty list, so
    // callers can tell the two apart.
    if (!dic) return std::nullopt;
    std::vector<Lessons::FunRow> rows;
    // The map's key is not used; the first value comes from the row itself. The values are matched
    // to FunRow by position, so their order must follow the order of its fields.
    for (const auto& [id, row] : *dic)
      rows.push_back({row.CommonAdditionalFunMid, row.Version, row.Bgm, row.Keywords, row.NumberLetter,
                      row.CorrectAnswerAudio, row.ActivityID});
    return rows;
  };
}

}  // namespace Lessons
