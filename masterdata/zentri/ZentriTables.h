#pragma once
// Every content table of the Zentri, STEM and nature activities, by family. Each row is keyed by
// the exercise id; the start-up load reads them in its own order (MasterTables.h).
#include "masterdata/table/TableBatch.h"
#include "masterdata/zentri/coloring/ColoringTables.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "masterdata/zentri/nature/NatureSceneTables.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "masterdata/zentri/phonics/PhonicsTables.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "masterdata/zentri/sticker/ColorStickerTables.h"
#include "masterdata/zentri/tracing/TracingTables.h"

namespace Orvane {

// clang-format off
using ZentriTables = table::TableList<
    MasterTableZentriCounting,
    MasterTableZentriBalloonPop,
    MasterTableZentriNumberQuiz,
    MasterTableZentriNumberSticker,
    MasterTableZentriShapeSpot,
    MasterTableZentriNumbersColoring,
    MasterTableZentriShapesColoring,
    MasterTableZentriColorsColoring,
    MasterTableZentriColorMatch,
    MasterTableZentriColorMaze,
    MasterTableZentriColorSticker,
    MasterTableZentriColorStickerQ,
    MasterTableZentriColorStickerQR,
    MasterTableZentriPaintBucketSgle,
    MasterTableZentriPaintBucketMix,
    MasterTableZentriVending,
    MasterTableZentriSortingBox,
    MasterTableZentriBlendSyllables,
    MasterTableZentriSegmentSyllables,
    MasterTableZentriPaCnvSounds,
    MasterTableZentriPhonicsMatching,
    MasterTableZentriPhonicsQuiz,
    MasterTableZentriLettercatch,
    MasterTableZentriMatch,
    MasterTableZentriQuiz,
    MasterTableZentriMaze,
    MasterTableZentriMazeHunter,
    MasterTableZentriTrace,
    MasterTableZentriTracingWords,
    MasterTableZentriVoiceRecording,
    MasterTableZentri2StemScene,
    MasterTableZentri2StemCoding,
    MasterTableZentri2StemAddition,
    MasterTableZentri2StemCountsort,
    MasterTableZentri2StemStickerquiz,
    MasterTableZentri2StemAdditionQuiz,
    MasterTableZentri2StemWriting,
    MasterTableZentri2Sort,
    MasterTableZentri2NatureMaze,
    MasterTableZentri2NaturePhotoquiz,
    MasterTableZentri2NatureRemovestk,
    MasterTableZentri2NatureScavenhun,
    MasterTableZentri2NatureScene,
    MasterTableZentri2NatureSort,
    MasterTableZentri2NatureSpot,
    MasterTableZentri2NatureWriting>;
// clang-format on

}  // namespace Orvane
