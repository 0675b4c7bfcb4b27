#include "masterdata/tables/ContentTablesTest.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

using namespace Orvane;
using namespace ContentTablesTesting;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// The content table that the exercise launcher's dispatch table reads for each exercise type of
// these tables (the lesson page's ContentTypeMid), its row keyed by the page's ContentIndex.
constexpr std::pair<int, std::string_view> kDispatch[] = {{25, "zentri_paint_bucket_sgle"},
                                                   {26, "zentri_paint_bucket_mix"},
                                                   {28, "zentri_sorting_box"},
                                                   {30, "zentri_color_match"},
                                                   {31, "zentri_vending"},
                                                   {32, "zentri_color_sticker_q"},
                                                   {33, "zentri_counting"},
                                                   {34, "zentri_balloon_pop"},
                                                   {35, "zentri_trace"},
                                                   {37, "zentri_number_quiz"},
                                                   {38, "zentri_shape_spot"},
                                                   {41, "zentri_quiz"},
                                                   {43, "zentri_lettercatch"},
                                                   {45, "zentri_quiz"},
                                                   {46, "zentri2_nature_removestk"},
                                                   {47, "zentri2_nature_scavenhun"},
                                                   {48, "zentri2_nature_spot"},
                                                   {49, "zentri2_nature_scene"},
                                                   {51, "zentri2_nature_photoquiz"},
                                                   {52, "zentri2_sort"},
                                                   {53, "zentri2_nature_maze"},
                                                   {54, "zentri2_stem_scene"},
                                                   {55, "zentri2_stem_coding"},
                                                   {56, "zentri2_stem_addition"},
                                                   {57, "zentri2_stem_countsort"},
                                                   {58, "zentri2_stem_stickerquiz"},
                                                   {59, "zentri2_stem_addition_quiz"},
                                                   {60, "rhyme_flashcard"},
                                                   {61, "rhyme_play"},
                                                   {62, "rhyme_card_memory"},
                                                   {63, "common_construction"},
                                                   {64, "rhyme_shadow_matching"},
                                                   {65, "rhyme_coloring"},
                                                   {66, "rhyme_tracing"},
                                                   {67, "rhyme_quiztime"},
                                                   {68, "rhyme_sticker"},
                                                   {70, "talk_demo"},
                                                   {71, "talk_picture_matching"},
                                                   {72, "talk_quiz_time"},
                                                   {77, "zentri_colors_coloring"},
                                                   {78, "zentri_shapes_coloring"},
                                                   {79, "zentri_numbers_coloring"},
                                                   {80, "zentri_phonics_matching"},
                                                   {81, "zentri2_nature_sort"},
                                                   {82, "sound_card_match"},
                                                   {83, "sound_basket_catch_image"},
                                                   {84, "sound_tap_an_fennix"},
                                                   {85, "sound_quiz_time"},
                                                   {87, "common_memory_game"},
                                                   {88, "talk_voice_recording"},
                                                   {89, "talk_word_search"},
                                                   {90, "read_tap_an_fennix"},
                                                   {91, "read_sentence_completion"},
                                                   {92, "zentri_maze_hunter"},
                                                   {93, "zentri_tracing_words"},
                                                   {94, "rhyme_voice_recording"},
                                                   {95, "zentri_voice_recording"},
                                                   {97, "zentri_color_match"},
                                                   {98, "talk_writing_activity"},
                                                   {99, "sound_writing_activity"},
                                                   {100, "read_writing_activity"},
                                                   {101, "zentri2_stem_writing"},
                                                   {102, "zentri2_nature_writing"},
                                                   {103, "read_speaking_activity"},
                                                   {104, "rhyme_rhyme_detection"},
                                                   {105, "talk_speaking_activity"},
                                                   {106, "sound_speak_activity"},
                                                   {107, "rhyme_on_rime_detection"},
                                                   {108, "rhyme_pa_pidentity"},
                                                   {109, "rhyme_on_rime_synthesis"},
                                                   {110, "rhyme_blending_word"},
                                                   {111, "rhyme_pa_pisolation"},
                                                   {112, "rhyme_on_rime_blending"},
                                                   {113, "rhyme_analyzing_word"},
                                                   {114, "rhyme_count_syllables"},
                                                   {115, "rhyme_pa_pisolation"},
                                                   {116, "rhyme_blending_word"},
                                                   {117, "rhyme_analyzing_word"},
                                                   {119, "zentri_blend_syllables"},
                                                   {120, "zentri_segment_syllables"},
                                                   {121, "zentri_pa_cnv_sounds"}};

// Whether the dispatch table reads that table: only those tables' lookups are built, which halves
// what this file takes to compile.
constexpr bool Dispatched(std::string_view table) {
  for (const auto& [type, name] : kDispatch)
    if (name == table) return true;
  return false;
}

TEST_F(ContentTablesTest, EverySamplePageResolvesToItsContentRow) {
  MasterData().LoadShippedCopy("online");
  // Plain function pointers: a std::function per table would cost the build more than the test.
  std::map<std::string_view, bool (*)(int32_t)> rowExists;
  ForEachTable(StartupTables{}, [&]<class Table>() {
    if constexpr (std::is_same_v<typename Table::Key, int32_t> && Dispatched(Table::SqlName))
      rowExists[Table::SqlName] = [](int32_t key) { return Table::GetInfo(key) != nullptr; };
  });
  std::set<int> served;
  for (const auto& [id, page] : *MasterTableVazLessonPage::GetDic()) {
    auto row = std::find_if(std::begin(kDispatch), std::end(kDispatch),
                            [&](const auto& entry) { return entry.first == page.ContentTypeMid; });
    if (row == std::end(kDispatch)) continue;
    served.insert(row->first);
    ASSERT_TRUE(rowExists.count(row->second)) << row->second;
    EXPECT_TRUE(rowExists[row->second](page.ContentIndex))
        << id << " -> " << row->second << " " << page.ContentIndex;
  }
  // A page for every exercise type.
  EXPECT_EQ(served.size(), std::size(kDispatch));
}

}  // namespace
