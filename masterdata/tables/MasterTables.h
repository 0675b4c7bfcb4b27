#pragma once
// Every master table of this library: those the start-up load reads, in the file's load order,
// and those that have classes but are never loaded at start-up (their dictionaries stay absent).
// The content tables of the phonics, reading and Zentri activities take their places in the
// start-up order by their SQL names (common_* after books, zentri* after vaz_reward, and so on).
#include "masterdata/common/CommonContentTables.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "masterdata/table/TableBatch.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/CatalogueTables.h"
#include "masterdata/tables/CourseTables.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/EmailErrorEffectTables.h"
#include "masterdata/tables/LauncherTables.h"
#include "masterdata/tables/LessonTopicTables.h"
#include "masterdata/tables/SoundReadTables.h"
#include "masterdata/tables/SteamTables.h"
#include "masterdata/tables/StoryWeatherTables.h"
#include "masterdata/tables/TalkTables.h"
#include "masterdata/tables/UiTables.h"
#include "masterdata/tables/VazTables.h"
#include "masterdata/talk/TalkContentTables.h"
#include "masterdata/zentri/ZentriTables.h"

namespace Orvane {

// clang-format off
using StartupTables = table::TableList<
    MasterTableAdaptiveContent,
    MasterTableAdaptiveLevel,
    MasterTableAppAsset,
    MasterTableAppID,
    MasterTableAppIdentification,
    MasterTableBooks,
    MasterTableCommonAdditionalFun,
    MasterTableCommonConstruction,
    MasterTableCommonMemoryGame,
    MasterTableConstantValue,
    MasterTableContent,
    MasterTableContentType,
    MasterTableCourse,
    MasterTableEmail,
    MasterTableError,
    MasterTableVazOmbrans,
    MasterTableVazContent,
    MasterTableVazLesson,
    MasterTableVazLessonObjectives,
    MasterTableVazLessonPage,
    MasterTableVazPlacementTest,
    MasterTableVazPushNotification,
    MasterTableVazReward,
    MasterTableZentri2NatureMaze,
    MasterTableZentri2NaturePhotoquiz,
    MasterTableZentri2NatureRemovestk,
    MasterTableZentri2NatureScavenhun,
    MasterTableZentri2NatureScene,
    MasterTableZentri2NatureSort,
    MasterTableZentri2NatureSpot,
    MasterTableZentri2NatureWriting,
    MasterTableZentri2Sort,
    MasterTableZentri2StemAddition,
    MasterTableZentri2StemAdditionQuiz,
    MasterTableZentri2StemCoding,
    MasterTableZentri2StemCountsort,
    MasterTableZentri2StemScene,
    MasterTableZentri2StemStickerquiz,
    MasterTableZentri2StemWriting,
    MasterTableZentriBalloonPop,
    MasterTableZentriBlendSyllables,
    MasterTableZentriColorsColoring,
    MasterTableZentriColorMatch,
    MasterTableZentriColorMaze,
    MasterTableZentriColorSticker,
    MasterTableZentriColorStickerQ,
    MasterTableZentriColorStickerQR,
    MasterTableZentriCounting,
    MasterTableZentriLesson,
    MasterTableZentriLettercatch,
    MasterTableZentriMatch,
    MasterTableZentriMaze,
    MasterTableZentriMazeHunter,
    MasterTableZentriNumbersColoring,
    MasterTableZentriNumberQuiz,
    MasterTableZentriNumberSticker,
    MasterTableZentriPaintBucketMix,
    MasterTableZentriPaintBucketSgle,
    MasterTableZentriPaCnvSounds,
    MasterTableZentriPhonicsMatching,
    MasterTableZentriPhonicsQuiz,
    MasterTableZentriQuiz,
    MasterTableZentriSegmentSyllables,
    MasterTableZentriShapesColoring,
    MasterTableZentriShapeSpot,
    MasterTableZentriSortingBox,
    MasterTableZentriTopic,
    MasterTableZentriTrace,
    MasterTableZentriTracingWords,
    MasterTableZentriVending,
    MasterTableZentriVoiceRecording,
    MasterTableKidsappDashboard,
    MasterTableLauncherContents,
    MasterTableLauncherDashboard,
    MasterTableLauncherLevel,
    MasterTableLearnerInterest,
    MasterTableLesson,
    MasterTableReadContent,
    MasterTableReadSentenceCompletion,
    MasterTableReadSpeakingActivity,
    MasterTableReadTapAnFennix,
    MasterTableReadWritingActivity,
    MasterTableRhymeAnalyzingWord,
    MasterTableRhymeBlendingWord,
    MasterTableRhymeCardMemory,
    MasterTableRhymeColoring,
    MasterTableRhymeCountSyllables,
    MasterTableRhymeDrawing,
    MasterTableRhymeFlashcard,
    MasterTableRhymeOnRimeBlending,
    MasterTableRhymeOnRimeDetection,
    MasterTableRhymeOnRimeSynthesis,
    MasterTableRhymePaPidentity,
    MasterTableRhymePaPisolation,
    MasterTableRhymePlay,
    MasterTableRhymeQuiz,
    MasterTableRhymeQuiztime,
    MasterTableRhymeQuiztimeRenew,
    MasterTableRhymeRhymeDetection,
    MasterTableRhymeShadowMatching,
    MasterTableRhymeSticker,
    MasterTableRhymeTracing,
    MasterTableRhymeVoiceRecording,
    MasterTableSongs,
    MasterTableSoundBasketCatchImage,
    MasterTableSoundCardMatch,
    MasterTableSoundCommContent,
    MasterTableSoundContent,
    MasterTableSoundLessonType,
    MasterTableSoundQuizTime,
    MasterTableSoundSpeakActivity,
    MasterTableSoundTapAnFennix,
    MasterTableSoundWritingActivity,
    MasterTableSubject,
    MasterTableSubjectGroup,
    MasterTableTalk2,
    MasterTableTalkBook,
    MasterTableTalkCommContent,
    MasterTableTalkContent,
    MasterTableTalkContentType,
    MasterTableTalkDemo,
    MasterTableTalkLesson,
    MasterTableTalkLessonType,
    MasterTableTalkPictureMatching,
    MasterTableTalkQuizTime,
    MasterTableTalkSpeakingActivity,
    MasterTableTalkVoiceRecording,
    MasterTableTalkWordSearch,
    MasterTableTalkWritingActivity,
    MasterTableUIAgreements,
    MasterTableUICountrycode,
    MasterTableUIText>;

using UnloadedTables = table::TableList<
    MasterTableEffect,
    MasterTableSteamContentOrder,
    MasterTableSteamActivityObjectives,
    MasterTableSongsPlinkbox,
    MasterTableBooksPlinkbox,
    MasterTablePlinkboxOid,
    MasterTableLumenoStories,
    MasterTableOmbransEpisode,
    MasterTableQuickClipsContents,
    MasterTableQuickClipsQuestion,
    MasterTableWeather,
    MasterTableWeatherChange,
    MasterTableWeatherInformation,
    MasterTableTemperatureWindPerWth>;
// clang-format on

}  // namespace Orvane
