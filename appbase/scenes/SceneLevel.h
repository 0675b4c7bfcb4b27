#pragma once
// The app's scenes, numbered from 0 in build order without gaps. A scene is loaded by its value's
// name; value 0 is the first scene of the build and holds the root object.
#include "platform/runtime/Enum.h"

// clang-format off
VESK_ENUM(SceneLevel, int,
          AppManagerScene = 0, IntroScene, MainScene, Settings,
          Account, Settings_KidsInformation, Settings_VAZKidsInformation_renewal, Settings_Options,
          Settings_TermsOfService, Settings_About, Settings_OpenSource, Settings_OpenSourceInfo,
          Settings_Wifi, ProfileSync, Exercise_Song, Exercise_Construction,
          Zentri_Exercise_Trace, Exercise_CardMemory, Exercise_Trace, Exercise_ImagePlay,
          Exercise_Coloring, Zentri_Exercise_LetterCatch, Zentri_Exercise_MixedColor, Zentri_Exercise_Numbers_BalloonPop,
          Zentri_Spot_Circle, Zentri_Spot_Oval, Zentri_Spot_Diamond, Zentri_Spot_Heart,
          Zentri_Spot_Rectangle, Zentri_Spot_Square, Zentri_Spot_Star, Zentri_Spot_Triangle,
          Exercise_ColorsColoring, Exercise_ColorsColoringPlay, Exercise_NumbersColoring, Exercise_NumbersColoringPlay,
          Exercise_ShapesColoring, Exercise_ShapesColoringPlay, Zentri_Exercise_Numbers_FiveBalls, Zentri_Exercise_Numbers_Snacks,
          Zentri_Exercise_VendingMachine, Zentri_Exercise_SortingColorBox, Zentri_Exercise_Numbers_DogHouse, Exercise_Addition,
          Exercise_AdditionQuiz, Exercies_Coding_StartEnd, Exercies_Coding, Exercise_NumbersReview,
          Exercise_CountAndSort, Exercise_Scene, Spot_Forest, Spot_Season,
          Spot_Desert, Nature_Sorting, Nature_scene, Nature_removesticker,
          Nature_Maze, Nature_PhotoQuiz, Exercise_SortingAnimal, Exercise_SortingJar,
          Exercise_Book, Exercise_FlashCards, Exercise_ShadowMatch, Exercise_Stickers,
          Exercise_AdditionActivity, Exercise_QuizTime, Exercise_Match, Zentri_Exercise_Numbers_Get_In_Dino_Bus,
          Zentri_Exercise_Numbers_OwlNest, Exercise_StickerQuiz, Zentri_Exercise_OneColor, Zentri_Exercise_PhonicsMatch,
          Zentri_Exercise_Phonics_BalloonPop, Zentri_Exercise_Numbers_KittensMittens, Zentri_Exercise_Numbers_CountingSheep, Exercise_BalloonPop,
          Exercise_StickerQuiz_color, Exercise_StickerQuiz_number, Exercise_StickerQuiz_phonics, Exercise_StickerQuiz_shapes,
          Nature_ScavengerHuntRenewal, Zentri_Exercise_Numbers_NineStars, Zentri_Exercise_Numbers_TenFriends, Zentri_Exercise_Numbers_CowFarm,
          Exercise_Clicker, Exercise_QA, CreateProfileVAZPopup, OfflineMainScene,
          Exercise_Book2, Talk1_QuizTime, Exercise_Talk1_Demo, Exercise_Talk2_Demo,
          Exercise_Talk1_VoiceRecording, Exercise_Talk2_VoiceRecording, Sound_TapanFennix, Exercise_CardMatch,
          Sound_MemoryGame, SoundQuizTime, Exercise_PictureMatching_Talk1, Exercise_PictureMatching_Talk2,
          Sound_catch_scene, Read_TapanFennix, Read_MemoryGame, Exercise_WordSearch_Talk1,
          Exercise_WordSearch_Talk2, Read_sentence_scene, MazeHunterScene, Exercise_Zentri_Colors_Match,
          Zentri_Exercise_TracingWords, Exercise_Zentri_VoiceRecording, Exercise_ZentriStem_VoiceRecording, Exercise_ZentriNature_VoiceRecording,
          Exercise_Talk_writing, Read_Writing, Sound_Writing, Stem_Nature_Writing,
          DownloadWholeAssetBundleLoadingScene, TownIntro, TownCurriculum, ModeSelectScene,
          ProductIntroductionScene, Read_speaking_scene, PlacementTest, Settings_OfflineMode,
          Rhyme_Exercise_Detection, Talk01_SpeakingActivity, Rhyme_OnsetRimeDetection_scene, Rhyme01_OnsetRimeSythesis_scene,
          Rhyme_PhonemeIdentity_scene, Exercise_rh01_VoiceRecording, Exercise_rh02_VoiceRecording, Sound_SpeakingActivity,
          Rhyme_PhonemeIsolation_scene, Rhyme_Exercise_BlendingWords, Rhyme_AnalyzingWords_scene, Rhyme01_OnsetRimeBlending_scene,
          rhyme2_countupthethreesyllables_scene, Rhyme2_PhonemeIsolation_scene, Rhyme2_PhonemeIdentification_scene, Rhyme2_Exercise_Detection,
          Rhyme2_AnalyzingWords_scene, Rhyme2_Exercise_BlendingWords, Talk02_SpeakingActivity, Zentri_BlendSyllables_scene,
          Exercise_ConsonantsandShortVowelSound, Exercise_Segment_Syllables)
// clang-format on

inline constexpr int kSceneLevelCount = 146;
