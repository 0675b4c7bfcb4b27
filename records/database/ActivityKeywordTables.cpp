// The keyword readers of the activities' content tables, registered by identifier.
#include <string>
#include <vector>

#include "masterdata/common/CommonContentTables.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/runtime/Errors.h"
#include "records/database/SeedLoaders.h"

namespace VeskData {

namespace {

using Keywords = std::optional<std::vector<std::string>>;

// The record at `index`; a table that was never loaded is an error of the seed, not an empty row.
template <class Table>
std::shared_ptr<const typename Table::Record> ContentRow(int32_t index) {
  if (!Table::GetDic())
    throw Engine::InvalidOperationException("The content table " + std::string(Table::SqlName) +
                                            " is not loaded.");
  return Table::GetInfo(index);
}

// The record's own list.
template <class Table, auto Member>
ActivityKeywords::Reader ListOf() {
  return [](int32_t index) -> Keywords {
    auto row = ContentRow<Table>(index);
    if (!row) return std::nullopt;
    return (*row).*Member;
  };
}

// A new list of the named lists in turn; the record keeps its own.
template <class Table, auto... Members>
ActivityKeywords::Reader JoinedListsOf() {
  return [](int32_t index) -> Keywords {
    auto row = ContentRow<Table>(index);
    if (!row) return std::nullopt;
    std::vector<std::string> joined;
    ((joined.insert(joined.end(), ((*row).*Members).begin(), ((*row).*Members).end())), ...);
    return joined;
  };
}

}  // namespace

void ActivityKeywords::RegisterContentTables() {
  using namespace Orvane;
  Register("rhyme_flashcard", ListOf<MasterTableRhymeFlashcard, &MasterInfoRhymeFlashcard::KeywordText>());
  Register("rhyme_quiztime", ListOf<MasterTableRhymeQuiztime, &MasterInfoRhymeQuiztime::KeywordText>());
  Register("rhyme_play", ListOf<MasterTableRhymePlay, &MasterInfoRhymePlay::KeywordDC>());
  Register("rhyme_shadow_matching",
           ListOf<MasterTableRhymeShadowMatching, &MasterInfoRhymeShadowMatching::KeywordDC>());
  Register("rhyme_sticker", ListOf<MasterTableRhymeSticker, &MasterInfoRhymeSticker::Keyword>());
  Register("rhyme_card_memory",
           ListOf<MasterTableRhymeCardMemory, &MasterInfoRhymeCardMemory::CardMemoryKeyword>());
  Register("common_construction",
           ListOf<MasterTableCommonConstruction, &MasterInfoCommonConstruction::KeywordText>());
  Register("zentri_trace", ListOf<MasterTableZentriTrace, &MasterInfoZentriTrace::AdditionalWords>());
  Register("zentri_sorting_box", ListOf<MasterTableZentriTrace, &MasterInfoZentriTrace::AdditionalWords>());
  Register("zentri_shapes_coloring",
           ListOf<MasterTableZentriShapesColoring, &MasterInfoZentriShapesColoring::ShapesText>());
  Register("zentri_colors_coloring",
           ListOf<MasterTableZentriColorsColoring, &MasterInfoZentriColorsColoring::SountText>());
  Register("zentri_numbers_coloring",
           ListOf<MasterTableZentriNumbersColoring, &MasterInfoZentriNumbersColoring::SoundText>());
  Register("zentri_paint_bucket_single",
           JoinedListsOf<MasterTableZentriPaintBucketSgle, &MasterInfoZentriPaintBucketSgle::OnecolorObject,
                         &MasterInfoZentriPaintBucketSgle::OnecolorPallet>());
  Register("zentri_paint_bucket_mix",
           JoinedListsOf<MasterTableZentriPaintBucketMix,
                         &MasterInfoZentriPaintBucketMix::ZentriPaintbucketMixColor,
                         &MasterInfoZentriPaintBucketMix::ZentriPaintbucketMixObject,
                         &MasterInfoZentriPaintBucketMix::ZentriPaintbucketMixColorPallet>());
  Register("zentri_match", JoinedListsOf<MasterTableZentriMatch, &MasterInfoZentriMatch::ZentriMatchLeftSide,
                                         &MasterInfoZentriMatch::ZentriMatchRightSide>());
  Register("zentri_counting", [](int32_t index) -> Keywords {
    auto row = ContentRow<MasterTableZentriCounting>(index);
    if (!row) return std::nullopt;
    return std::vector<std::string>{TextOrEmpty(row->ObjectImage)};
  });
  Register("zentri_phonics_matching",
           ListOf<MasterTableZentriPhonicsMatching, &MasterInfoZentriPhonicsMatching::KeywordDC>());
  Register("zentri_phonics_letter_catch",
           ListOf<MasterTableZentriLettercatch, &MasterInfoZentriLettercatch::Letter>());
  Register("zentri_phonics_sticker_quiz",
           ListOf<MasterTableZentriPhonicsQuiz, &MasterInfoZentriPhonicsQuiz::KeywordDC>());
  Register("zentri_vending", ListOf<MasterTableZentriVending, &MasterInfoZentriVending::Color>());
  Register("zentri_maze", ListOf<MasterTableZentriMaze, &MasterInfoZentriMaze::CorrectKeyword>());
  Register("zentri_balloon_pop",
           ListOf<MasterTableZentriBalloonPop, &MasterInfoZentriBalloonPop::Keywords>());
  Register("zentri2_sort", ListOf<MasterTableZentri2NatureSort, &MasterInfoZentri2NatureSort::ObjKeyword>());
  Register("zentri2_nature_scene",
           ListOf<MasterTableZentri2NatureScene, &MasterInfoZentri2NatureScene::ResultKeyword>());
  Register("zentri2_nature_photo_quiz",
           ListOf<MasterTableZentri2NaturePhotoquiz, &MasterInfoZentri2NaturePhotoquiz::DCPages>());
  Register("zentri2_nature_spotthedifferences",
           ListOf<MasterTableZentri2NatureSpot, &MasterInfoZentri2NatureSpot::SoundText>());
  Register("zentri2_nature_remove_sticker",
           ListOf<MasterTableZentri2NatureRemovestk, &MasterInfoZentri2NatureRemovestk::CorrectAnswerDc>());
  Register("zentri2_nature_scavenger_hunt",
           ListOf<MasterTableZentri2NatureScavenhun, &MasterInfoZentri2NatureScavenhun::StickerWords>());
  Register("zentri2_stem_addition_quiz",
           ListOf<MasterTableZentri2StemAdditionQuiz, &MasterInfoZentri2StemAdditionQuiz::KeywordDC>());
  Register("zentri2_stem_sticker_quiz",
           ListOf<MasterTableZentri2StemStickerquiz, &MasterInfoZentri2StemStickerquiz::Keywords>());
  Register("zentri2_stem_scene",
           ListOf<MasterTableZentri2StemScene, &MasterInfoZentri2StemScene::ResultText>());
}

}  // namespace VeskData
