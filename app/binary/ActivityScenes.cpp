/*
 * Registers the program's activity, account, video, book and profile scenes by calling each
 * module's own registration function in turn. The function keeps no state, passes nothing between
 * the calls and returns no result. What a module registers, such as its scenes or its content
 * table, is decided in the module itself. Naming each module here also makes the linker bring in
 * its code, even from a static library.
 */
#include "app/binary/SubsystemWiring.h"

#include "accounts/pages/AccountScene.h"
#include "activities/colour/colormatch/ColorMatchScene.h"
#include "activities/colour/colouring/ColoringScene.h"
#include "activities/colour/colouringplay/ColorsStickerPlayScene.h"
#include "activities/colour/colouringplay/NumbersCardFlipScene.h"
#include "activities/colour/colouringplay/ShapesEmotionPlayScene.h"
#include "activities/colour/mixedcolor/MixedColorScene.h"
#include "activities/colour/onecolor/OneColorScene.h"
#include "activities/colour/sortingbox/SortingBoxScene.h"
#include "activities/colour/stickers/StickersScene.h"
#include "activities/colour/vending/VendingScene.h"
#include "activities/counting/balloon_pop/BalloonPopScene.h"
#include "activities/counting/cow_farm/CowFarmScene.h"
#include "activities/counting/dino_bus/DinoBusScene.h"
#include "activities/counting/dog_house/DogHouseScene.h"
#include "activities/counting/five_balls/FiveBallsScene.h"
#include "activities/counting/kittens_mittens/KittensMittensScene.h"
#include "activities/counting/nine_stars/NineStarsScene.h"
#include "activities/counting/numbers_review/NumbersReviewScene.h"
#include "activities/counting/owl_nest/OwlNestScene.h"
#include "activities/counting/shape_spots/ShapeSpotsScene.h"
#include "activities/counting/sheep/SheepScene.h"
#include "activities/counting/snacks/SnacksScene.h"
#include "activities/counting/ten_friends/TenFriendsScene.h"
#include "activities/nature/mazehunter/MazeHunterScene.h"
#include "activities/nature/naturemaze/NatureMazeScene.h"
#include "activities/nature/naturescene/NatureSceneScene.h"
#include "activities/nature/naturesort/NatureSortingScene.h"
#include "activities/nature/removesticker/RemoveStickerScene.h"
#include "activities/nature/scavengerhunt/ScavengerHuntScene.h"
#include "activities/nature/spotdifference/SpotTheDifferenceScene.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeScene.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesScene.h"
#include "activities/phonics/blending_words/BlendingWordsScene.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisScene.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityScene.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationScene.h"
#include "activities/phonics/phonics_match/MatchPhonicsScene.h"
#include "activities/phonics/rhyme_detection/DetectionScene.h"
#include "activities/phonics/rime_blending/RimeBlendingScene.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesScene.h"
#include "activities/quiz_memory_sorting/card_match/Sound_CardMatchScene.h"
#include "activities/quiz_memory_sorting/card_memory/CardMemoryScene.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameScene.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizScene.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeScene.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalScene.h"
#include "activities/quiz_memory_sorting/sorting/SortingAnimalScene.h"
#include "activities/quiz_memory_sorting/sorting/SortingJarScene.h"
#include "activities/reading_writing/prewriting_trace/TraceScene.h"
#include "activities/reading_writing/read_writing/ReadWritingScene.h"
#include "activities/reading_writing/rhyme_trace/RhymeTraceScene.h"
#include "activities/reading_writing/sentence_completion/SentenceScene.h"
#include "activities/reading_writing/sound_writing/SoundWritingScene.h"
#include "activities/reading_writing/stem_nature_writing/StemNatureWritingScene.h"
#include "activities/reading_writing/talk_writing/TalkWritingScene.h"
#include "activities/reading_writing/tracing_words/TracingWordsScene.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"
#include "activities/rhyme_matching/image_play/ImagePlayScene.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchScene.h"
#include "activities/rhyme_matching/word_tiles/MatchSecScene.h"
#include "activities/speaking/read_speaking/ReadSpeakingScene.h"
#include "activities/speaking/sound_speaking/SoundSpeakingScene.h"
#include "activities/speaking/talk_speaking/TalkSpeakingScene.h"
#include "activities/speaking/voice_recording/VoiceRecordingScene.h"
#include "activities/speaking/voice_recording/qa/VoiceRecorderScene.h"
#include "activities/stem/addition_quiz/AdditionQuizScene.h"
#include "activities/stem/cake_addition/AdditionActivityScene.h"
#include "activities/stem/coding/CodingScene.h"
#include "activities/stem/coding_start_end/CodingStartEndScene.h"
#include "activities/stem/construction/ConstructionScene.h"
#include "activities/stem/count_sort/CountSortScene.h"
#include "activities/stem/log_bridge/AdditionScene.h"
#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizScene.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorScene.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeScene.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberScene.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsScene.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeScene.h"
#include "activities/talk_keyword/basket_catch/CatchImageScene.h"
#include "activities/talk_keyword/letter_catch/LetterCatchScene.h"
#include "activities/talk_keyword/picture_matching/PictureMatchScene.h"
#include "activities/talk_keyword/talk_demo/DemoFDScene.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"
#include "activities/talk_keyword/word_search/WordSearchScene.h"
#include "books/games/SampleGameBook.h"
#include "books/reader/BookScene.h"
#include "content/video/VideoScene.h"
#include "profiles_ui/profiles/ProfileScreens.h"

namespace SubsystemWiring {

// A new activity needs both its include above and a call here. Leaving out the call still compiles
// and links, but the scene stays unregistered. The calls run unconditionally from top to bottom,
// so an exception leaving one of them would skip all that follow.
void RegisterActivityScenes() {
  // The account pages, the terms view and the sign-in popup.
  AccountScene::RegisterScene();
  // The song and story video scene, with the launcher's video hand-over.
  VeskMedia::VideoScene::Register();
  // The phonics activities.
  CountThreeSyllables::RegisterScene();
  RhymeOnsetRimeDetection::RegisterScene();
  // Namespace names must be written exactly as their headers declare them, and they do not always
  // match the folder or file name. Search by the call's name, not by the folder, to find a module.
  OnsetRimeSythesis::RegisterScene();
  PhonemeIdentity::RegisterScenes();
  RhymePhonemeIsolation::RegisterScene();
  RhymeAnalzingWord2to3Phoneme::RegisterScene();
  RhymeDetection::RegisterScene();
  // Called without a namespace, so the function carries the activity's name to stay unique. A
  // function of the same name inside SubsystemWiring would hide it.
  RegisterRimeBlendingScene();
  BlendingWords::RegisterScenes();
  SegmentSyllables::RegisterScene();
  ZentriBlendSyllables::RegisterScene();
  // The namespaces follow no single scheme: some start with Zentri or Exercise, others bear only
  // the activity's name. The qualifier alone tells the many RegisterScene functions apart.
  ZentriExerciseMatch_Phonics::RegisterScene();
  RegisterConsonantsAndShortVowelScene();
  Common::VoiceRecording::RegisterScene();
  TalkSpeaking::RegisterScene();
  // Covers two scenes, Talk 1 and Talk 2, and their content table in one call. The word-search
  // tests pass this same function to their own setup and do not run this list, so they would still
  // pass if this line were removed.
  TalkWordSearch::RegisterScene();
  PictureMatch::RegisterScene();
  TapanFennix::RegisterScene();
  LetterCatch::RegisterScene();
  SoundBasketCatch::RegisterScene();
  TalkDemo::RegisterScene();
  // The counting activities start here and run down to the owl nest, still under the phonics
  // heading.
  ZentriExerciseNumbersDino::RegisterScene();
  ZentriExerciseNumbersSnacks::RegisterScene();
  ZentriExerciseNumbersKittensMittens::RegisterScene();
  SheepCounting::RegisterScene();
  DogHouseCounting::RegisterScene();
  CowFarmCounting::RegisterScene();
  ZentriExerciseBalloonPop::RegisterScene();
  // The numbers review shares the balloon pop's namespace but has its own function, so both calls
  // are needed.
  ZentriExerciseBalloonPop::RegisterNumbersReviewScene();
  ShapeSpots::RegisterScenes();
  ZentriExerciseNumbersStar::RegisterScene();
  RegisterFiveBallsScene();
  TenFriendsCounting::RegisterScene();
  OwlNestCounting::RegisterScene();
  // Speaking activities again, from the same folder as the voice recording and talk speaking
  // scenes registered further up.
  ReadSpeaking::RegisterScene();
  SoundSpeaking::RegisterScene();
  ExerciseQAEtc::RegisterScene();
  // The reading and tracing activities.
  ReadSentence::RegisterScene();
  // This function and the next share the name RegisterTraceScene and differ only in namespace.
  // Swapping or dropping a qualifier would pick the wrong one or fail to compile.
  Zentri::RegisterTraceScene();
  Rhyme::RegisterTraceScene();
  TracingWords::RegisterTracingWordsScene();
  // The quiz, memory and sorting games.
  PhotoQuiz::RegisterScene();
  QuizTime::RegisterScene();
  QuizTimeRenewal::RegisterScene();
  Exercise_MemoryGame::RegisterScenes();
  Exercise_SortingJar::RegisterScene();
  Exercise_SortingAnimal::RegisterScene();
  Sound_CardMath::RegisterScene();
  // The next four are writing activities, placed among the quiz and memory games and not with the
  // reading and tracing group above.
  ReadWriting::RegisterScene();
  StemNatureWriting::RegisterScene();
  TalkWriting::RegisterScene();
  SoundWriting::RegisterScene();
  CardMemory::RegisterScene();
  // The rhyme matching games.
  FlashCards::RegisterScene();
  ExerciseMatchSec::RegisterScene();
  ImagePlay::RegisterScene();
  // The qualifier here ends in Scene, as do those of the sticker quizzes below. Whether it names a
  // namespace or a class, the call needs no object.
  ShadowMatchScene::RegisterScene();
  // The STEM activities.
  Coding::RegisterScene();
  // The start-and-end variant has its own header and function, but shares the Coding namespace
  // with the scene above.
  Coding::RegisterStartEndScene();
  // Three addition scenes share one namespace and are told apart by function name. Each has its
  // own header among the includes, so removing one activity means removing its include and its
  // call together.
  Addition::RegisterScene();
  Addition::RegisterActivityScene();
  Addition::RegisterQuizScene();
  StemCountSort::RegisterScene();
  Construction::RegisterScene();
  // The sticker quizzes.
  StickerQuizScene::RegisterScene();
  StemSceneScene::RegisterScene();
  StickerQuizPhonicsScene::RegisterScene();
  StickerQuizNumberScene::RegisterScene();
  StickerQuizColorScene::RegisterScene();
  StickerQuizShapeScene::RegisterScene();
  // Not to be confused with QuizTime and QuizTimeRenewal above. Two of the includes are even both
  // named QuizTimeScene.h and differ only in their folder, so they need their full paths.
  QuizTimeScene::RegisterScene();
  // The nature and maze activities.
  MazeHunter::RegisterScene();
  NatureMaze::RegisterScene();
  NatureSorting::RegisterScene();
  SpotTheDifference::RegisterScene();
  RemoveSticker::RegisterScene();
  ScavengerHunt::RegisterScene();
  NatureScene::RegisterScene();
  // The colouring activities.
  Colouring::RegisterScene();
  // The three play scenes, for colours, numbers and shapes, have their headers in one folder but
  // are reached through three different namespaces: Colouring, Zentri and ShapesEmotionPlay.
  Colouring::RegisterColorsStickerPlayScene();
  Zentri::RegisterNumbersColoringPlayScene();
  ShapesEmotionPlay::RegisterScene();
  ColorMatch::RegisterScene();
  SortingBox::RegisterScene();
  ZentriExerciseMixedColor::RegisterScene();
  ZentriExerciseOneColor::RegisterScene();
  // Another function without a namespace, like those for rime blending, consonants and short
  // vowels, and five balls.
  RegisterVendingScene();
  Stickers::RegisterScene();
  // The picture-book reader's scenes and its launch handler.
  VeskBook2::Books::RegisterScenes();
  // The sample game book is registered apart from the reader's scenes, through the Game namespace
  // instead of Books.
  VeskBook2::Game::RegisterSampleGameBook();
  // The profile screens: the placement test and the level popup.
  ProfilesUi::ProfileScreens::RegisterScenes();
}

}  // namespace SubsystemWiring
