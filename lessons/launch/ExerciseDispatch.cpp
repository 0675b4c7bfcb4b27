/*
 * Maps an exercise type to the content table that holds its rows and to the scene its activity
 * opens in. A launch calls Find with the page's type, reads the content row from the table named
 * by the entry it gets, then passes the content index and that row to SceneFor. The entries form a
 * constant array built at compile time, so pointers and spans into it stay valid for the whole
 * run. Fixed ignores both arguments, Below, Above and ThreeWay look at the index alone, and Column
 * and SortType look at the row's scene text alone.
 */
#include "lessons/launch/ExerciseDispatch.h"

#include <array>

#include "engine/debug/Debug.h"

namespace Lessons {

namespace {

using T = ExerciseType;
using S = SceneLevel;
using R = ExerciseDispatch::Rule;

// clang-format off
constexpr std::array kTable{
    ExerciseDispatch{T::zentri_paint_bucket_single, "MasterTableZentriPaintBucketSgle", R::Fixed, S::Zentri_Exercise_OneColor},
    ExerciseDispatch{T::zentri_paint_bucket_mix, "MasterTableZentriPaintBucketMix", R::Fixed, S::Zentri_Exercise_MixedColor},
    ExerciseDispatch{T::zentri_sorting_box, "MasterTableZentriSortingBox", R::Fixed, S::Zentri_Exercise_SortingColorBox},
    ExerciseDispatch{T::zentri_match, "MasterTableZentriColorMatch", R::Fixed, S::Exercise_Zentri_Colors_Match},
    ExerciseDispatch{T::zentri_vending, "MasterTableZentriVending", R::Fixed, S::Zentri_Exercise_VendingMachine},
    ExerciseDispatch{T::zentri_color_sticker_quiz, "MasterTableZentriColorStickerQ", R::Fixed, S::Exercise_StickerQuiz_color},
    ExerciseDispatch{T::zentri_counting, "MasterTableZentriCounting", R::Column},
    ExerciseDispatch{T::zentri_balloon_pop, "MasterTableZentriBalloonPop", R::Column},
    ExerciseDispatch{T::zentri_trace, "MasterTableZentriTrace", R::Fixed, S::Zentri_Exercise_Trace},
    ExerciseDispatch{T::zentri_number_sticker_quiz, "MasterTableZentriNumberQuiz", R::Fixed, S::Exercise_StickerQuiz_number},
    ExerciseDispatch{T::zentri_shape_spot, "MasterTableZentriShapeSpot", R::Column},
    ExerciseDispatch{T::zentri_shape_sticker_quiz, "MasterTableZentriQuiz", R::Fixed, S::Exercise_StickerQuiz_shapes},
    ExerciseDispatch{T::zentri_phonics_letter_catch, "MasterTableZentriLettercatch", R::Fixed, S::Zentri_Exercise_LetterCatch},
    ExerciseDispatch{T::zentri_phonics_sticker_quiz, "MasterTableZentriQuiz", R::Fixed, S::Exercise_StickerQuiz_phonics},
    ExerciseDispatch{T::zentri2_nature_remove_sticker, "MasterTableZentri2NatureRemovestk", R::Fixed, S::Nature_removesticker},
    ExerciseDispatch{T::zentri2_nature_scavenger_hunt, "MasterTableZentri2NatureScavenhun", R::Fixed, S::Nature_ScavengerHuntRenewal},
    ExerciseDispatch{T::zentri2_nature_spotthedifferences, "MasterTableZentri2NatureSpot", R::Column},
    ExerciseDispatch{T::zentri2_nature_scene, "MasterTableZentri2NatureScene", R::Fixed, S::Nature_scene},
    ExerciseDispatch{T::zentri2_nature_photo_quiz, "MasterTableZentri2NaturePhotoquiz", R::Fixed, S::Nature_PhotoQuiz},
    ExerciseDispatch{T::zentri2_sort, "MasterTableZentri2Sort", R::SortType, S::Exercise_SortingAnimal, S::Exercise_SortingJar},
    ExerciseDispatch{T::zentri2_nature_maze, "MasterTableZentri2NatureMaze", R::Fixed, S::Nature_Maze},
    ExerciseDispatch{T::zentri2_stem_scene, "MasterTableZentri2StemScene", R::Fixed, S::Exercise_Scene},
    ExerciseDispatch{T::zentri2_stem_coding, "MasterTableZentri2StemCoding", R::Column},
    ExerciseDispatch{T::zentri2_stem_addition, "MasterTableZentri2StemAddition", R::Fixed, S::Exercise_Addition},
    ExerciseDispatch{T::zentri2_stem_countandsort, "MasterTableZentri2StemCountsort", R::Fixed, S::Exercise_CountAndSort},
    ExerciseDispatch{T::zentri2_stem_sticker_quiz, "MasterTableZentri2StemStickerquiz", R::Fixed, S::Exercise_StickerQuiz},
    ExerciseDispatch{T::zentri2_stem_addition_quiz, "MasterTableZentri2StemAdditionQuiz", R::Above, S::Exercise_AdditionQuiz, S::Exercise_AdditionActivity, 20000},
    ExerciseDispatch{T::rhyme_flashcard, "MasterTableRhymeFlashcard", R::Fixed, S::Exercise_FlashCards},
    ExerciseDispatch{T::rhyme_play, "MasterTableRhymePlay", R::Below, S::Exercise_Match, S::Exercise_ImagePlay, 20000},
    ExerciseDispatch{T::rhyme_card_memory, "MasterTableRhymeCardMemory", R::Fixed, S::Exercise_CardMemory},
    ExerciseDispatch{T::common_construction, "MasterTableCommonConstruction", R::Fixed, S::Exercise_Construction},
    ExerciseDispatch{T::rhyme_shadow_matching, "MasterTableRhymeShadowMatching", R::Fixed, S::Exercise_ShadowMatch},
    ExerciseDispatch{T::rhyme_coloring, "MasterTableRhymeColoring", R::Fixed, S::Exercise_Coloring},
    ExerciseDispatch{T::rhyme_tracing, "MasterTableRhymeTracing", R::Fixed, S::Exercise_Trace},
    ExerciseDispatch{T::rhyme_quiztime, "MasterTableRhymeQuiztime", R::Fixed, S::Exercise_QuizTime},
    ExerciseDispatch{T::rhyme_sticker, "MasterTableRhymeSticker", R::Fixed, S::Exercise_Stickers},
    ExerciseDispatch{T::talk_demo, "MasterTableTalkDemo", R::Above, S::Exercise_Talk1_Demo, S::Exercise_Talk2_Demo, 20000},
    ExerciseDispatch{T::talk_picture_matching, "MasterTableTalkPictureMatching", R::Column},
    ExerciseDispatch{T::talk_quiz_time, "MasterTableTalkQuizTime", R::Fixed, S::Talk1_QuizTime},
    ExerciseDispatch{T::zentri_colors_coloring, "MasterTableZentriColorsColoring", R::Fixed, S::Exercise_ColorsColoring},
    ExerciseDispatch{T::zentri_shapes_coloring, "MasterTableZentriShapesColoring", R::Fixed, S::Exercise_ShapesColoring},
    ExerciseDispatch{T::zentri_numbers_coloring, "MasterTableZentriNumbersColoring", R::Fixed, S::Exercise_NumbersColoring},
    ExerciseDispatch{T::zentri_phonics_matching, "MasterTableZentriPhonicsMatching", R::Fixed, S::Zentri_Exercise_PhonicsMatch},
    ExerciseDispatch{T::zentri2_nature_sort, "MasterTableZentri2NatureSort", R::Fixed, S::Nature_Sorting},
    ExerciseDispatch{T::sound_card_match, "MasterTableSoundCardMatch", R::Fixed, S::Exercise_CardMatch},
    ExerciseDispatch{T::sound_basket_catch_images, "MasterTableSoundBasketCatchImage", R::Fixed, S::Sound_catch_scene},
    ExerciseDispatch{T::sound_tap_an_fennix, "MasterTableSoundTapAnFennix", R::Fixed, S::Sound_TapanFennix},
    ExerciseDispatch{T::sound_quiz_time, "MasterTableSoundQuizTime", R::Fixed, S::SoundQuizTime},
    ExerciseDispatch{T::common_memory_game, "MasterTableCommonMemoryGame", R::Column},
    ExerciseDispatch{T::talk_voice_recording, "MasterTableTalkVoiceRecording", R::Above, S::Exercise_Talk1_VoiceRecording, S::Exercise_Talk2_VoiceRecording, 20000},
    ExerciseDispatch{T::talk_word_search, "MasterTableTalkWordSearch", R::Above, S::Exercise_WordSearch_Talk1, S::Exercise_WordSearch_Talk2, 20000},
    ExerciseDispatch{T::read_tap_an_fennix, "MasterTableReadTapAnFennix", R::Fixed, S::Read_TapanFennix},
    ExerciseDispatch{T::read_sentence_completion, "MasterTableReadSentenceCompletion", R::Fixed, S::Read_sentence_scene},
    ExerciseDispatch{T::zentri_maze_hunter, "MasterTableZentriMazeHunter", R::Fixed, S::MazeHunterScene},
    ExerciseDispatch{T::zentri_tracing_words, "MasterTableZentriTracingWords", R::Fixed, S::Zentri_Exercise_TracingWords},
    ExerciseDispatch{T::rhyme_voice_recording, "MasterTableRhymeVoiceRecording", R::Above, S::Exercise_rh01_VoiceRecording, S::Exercise_rh02_VoiceRecording, 20000},
    ExerciseDispatch{T::zentri_voice_recording, "MasterTableZentriVoiceRecording", R::ThreeWay, S::Exercise_Zentri_VoiceRecording, S::Exercise_ZentriStem_VoiceRecording, 20000, S::Exercise_ZentriNature_VoiceRecording, 30000},
    ExerciseDispatch{T::zentri_color_match, "MasterTableZentriColorMatch", R::Fixed, S::Exercise_Zentri_Colors_Match},
    ExerciseDispatch{T::talk_writing_activity, "MasterTableTalkWritingActivity", R::Fixed, S::Exercise_Talk_writing},
    ExerciseDispatch{T::sound_writing_activity, "MasterTableSoundWritingActivity", R::Fixed, S::Sound_Writing},
    ExerciseDispatch{T::read_writing_activity, "MasterTableReadWritingActivity", R::Fixed, S::Read_Writing},
    ExerciseDispatch{T::zentri2_stem_writing, "MasterTableZentri2StemWriting", R::Fixed, S::Stem_Nature_Writing},
    ExerciseDispatch{T::zentri2_nature_writing, "MasterTableZentri2NatureWriting", R::Fixed, S::Stem_Nature_Writing},
    ExerciseDispatch{T::read_speaking_activitiy, "MasterTableReadSpeakingActivity", R::Fixed, S::Read_speaking_scene},
    ExerciseDispatch{T::rhyme_rhyme_detection, "MasterTableRhymeRhymeDetection", R::Below, S::Rhyme_Exercise_Detection, S::Rhyme2_Exercise_Detection, 20001},
    ExerciseDispatch{T::talk_speaking_activity, "MasterTableTalkSpeakingActivity", R::Below, S::Talk01_SpeakingActivity, S::Talk02_SpeakingActivity, 20001},
    ExerciseDispatch{T::sound_speaking_activity, "MasterTableSoundSpeakActivity", R::Fixed, S::Sound_SpeakingActivity},
    ExerciseDispatch{T::rhyme_on_rime_detection, "MasterTableRhymeOnRimeDetection", R::Fixed, S::Rhyme_OnsetRimeDetection_scene},
    ExerciseDispatch{T::rhyme_pa_pidentity, "MasterTableRhymePaPidentity", R::Below, S::Rhyme_PhonemeIdentity_scene, S::Rhyme2_PhonemeIdentification_scene, 10101},
    ExerciseDispatch{T::rhyme_on_rime_synthesis, "MasterTableRhymeOnRimeSynthesis", R::Fixed, S::Rhyme01_OnsetRimeSythesis_scene},
    ExerciseDispatch{T::rhyme_blending_word, "MasterTableRhymeBlendingWord", R::Fixed, S::Rhyme_Exercise_BlendingWords},
    ExerciseDispatch{T::rhyme_pa_pisolation, "MasterTableRhymePaPisolation", R::Fixed, S::Rhyme_PhonemeIsolation_scene},
    ExerciseDispatch{T::rhyme_on_rime_blending, "MasterTableRhymeOnRimeBlending", R::Fixed, S::Rhyme01_OnsetRimeBlending_scene},
    ExerciseDispatch{T::rhyme_analyzing_word, "MasterTableRhymeAnalyzingWord", R::Fixed, S::Rhyme_AnalyzingWords_scene},
    ExerciseDispatch{T::rhyme_count_syllables, "MasterTableRhymeCountSyllables", R::Fixed, S::rhyme2_countupthethreesyllables_scene},
    ExerciseDispatch{T::rhyme2_pa_pisolation, "MasterTableRhymePaPisolation", R::Fixed, S::Rhyme2_PhonemeIsolation_scene},
    ExerciseDispatch{T::rhyme2_blending_word, "MasterTableRhymeBlendingWord", R::Fixed, S::Rhyme2_Exercise_BlendingWords},
    ExerciseDispatch{T::rhyme2_analyzing_word, "MasterTableRhymeAnalyzingWord", R::Fixed, S::Rhyme2_AnalyzingWords_scene},
    ExerciseDispatch{T::zentri_blend_syllables, "MasterTableZentriBlendSyllables", R::Fixed, S::Zentri_BlendSyllables_scene},
    ExerciseDispatch{T::zentri_segment_syllables, "MasterTableZentriSegmentSyllables", R::Fixed, S::Exercise_Segment_Syllables},
    ExerciseDispatch{T::zentri_pa_cnv_sounds, "MasterTableZentriPaCnvSounds", R::Fixed, S::Exercise_ConsonantsandShortVowelSound},
};
// clang-format on

}  // namespace

// Searches by type and not by table name, because types may share a table:
// zentri_shape_sticker_quiz and zentri_phonics_sticker_quiz both read MasterTableZentriQuiz yet
// open different scenes. The first entry with the type wins, so a second entry for the same type
// would never be reached.
const ExerciseDispatch* ExerciseDispatch::Find(ExerciseType type) {
  // The loop variable has to stay a reference: its address is returned, and the address of a copy
  // would dangle as soon as the loop ended.
  for (const auto& row : kTable)
    if (row.type == type) return &row;
  // Null is an ordinary answer, not an error. SetExerciseInfo then skips the content lookup and
  // leaves its scene alone, so a new type that needs a scene must get an entry above.
  return nullptr;
}

// The span views the constant table in its written order and owns nothing. It can be kept, since
// the table is never destroyed before the program ends.
std::span<const ExerciseDispatch> ExerciseDispatch::All() { return kTable; }

// Fields that a rule does not use keep their defaults, AppManagerScene and 0, so an entry must
// fill in each field its rule reads below. The row should be the one found under the same index,
// as the rules treat the two as describing one piece of content.
std::optional<SceneLevel> ExerciseDispatch::SceneFor(int index, const ContentRow& row) const {
  switch (rule) {
    // A page of type zentri_trace opens Zentri_Exercise_Trace whatever its index or row says.
    case Rule::Fixed:
      return scene;
    case Rule::Below:
      // The bound itself belongs to `other`. With rhyme_play and bound 20000, index 19999 gives
      // Exercise_Match and 20000 gives Exercise_ImagePlay. Entries with bound 20001, such as
      // rhyme_rhyme_detection, therefore still give `scene` for index 20000.
      return index < bound ? scene : other;
    case Rule::Above:
      // Here the bound itself belongs to `scene`, the opposite of Below. With talk_demo and bound
      // 20000, index 20000 gives Exercise_Talk1_Demo and 20001 gives Exercise_Talk2_Demo. Changing
      // an entry from one rule to the other means moving its bound by one.
      return index > bound ? other : scene;
    case Rule::ThreeWay:
      // The bounds are tested in rising order, so `bound` must not exceed `bound2`, or `other`
      // could not be chosen. For zentri_voice_recording, 19999 gives
      // Exercise_Zentri_VoiceRecording, 20000 to 29999 give Exercise_ZentriStem_VoiceRecording,
      // and 30000 upwards gives Exercise_ZentriNature_VoiceRecording.
      return index < bound ? scene : index < bound2 ? other : third;
    case Rule::SortType:
      // The comparison is exact, including case. Other text, and an empty column too, falls to
      // `other` without a log line, so for zentri2_sort a misspelt "stem_animal" opens
      // Exercise_SortingJar.
      return row.scene == "stem_animal" ? scene : other;
    case Rule::Column: {
      // The text must name a SceneLevel enumerator, so renaming an enumerator that the content
      // tables mention breaks those rows at run time and not at compile time.
      auto named = Engine::EnumParse<SceneLevel>(row.scene);
      if (!named) {
        // The two messages tell a blank column from a wrong name in the log. The caller gets the
        // same empty result for both.
        if (row.scene.empty())
          Debug::LogError("value is empty.");
        else
          Debug::LogError("value " + row.scene + " can't parsed to SceneLevel");
        // Falling back to `scene` would hand out the AppManagerScene default, because the Column
        // entries set no scene of their own. The empty result lets SetExerciseInfo refuse the page
        // instead.
        return std::nullopt;
      }
      return *named;
    }
  }
  // Each rule above returns, so this is reached only when `rule` holds a value outside the
  // enumerators. The switch has no default case, which lets a compiler warn when a new rule is
  // added but not handled.
  return std::nullopt;
}

}  // namespace Lessons
