#pragma once
// Syllable segmenting, consonant and short-vowel sounds, phonics matching and the phonics quiz.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(ZentriSegmentSyllables, zentri_segment_syllables,
                    (zentri_segment_syllables_mid, ZentriSegmentSyllablesMid, Int),
                    (version, Version, Int),
                    (keyword_txt, KeywordTxt, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (syllable_count_, SyllableCount, IntList),
                    (selection_pool_txt, SelectionPoolTxt, TextList),
                    (selection_pool_audio, SelectionPoolAudio, TextList),
                    (correct_answer_txt, CorrectAnswerTxt, TextList),
                    (correct_answer_audio, CorrectAnswerAudio, TextList),
                    (sound_bgm, SoundBgm, Text),
                    (effect_audio, EffectAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (instruction_sentence, InstructionSentence, Text),
                    (instruction_sentence_audio, InstructionSentenceAudio, Text),
                    (affordance_sentence, AffordanceSentence, Text),
                    (affordance_sentence_audio, AffordanceSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriPaCnvSounds, zentri_pa_cnv_sounds,
                    (zentri_pa_cnv_sounds_mid, ZentriPaCnvSoundsMid, Int),
                    (version, Version, Int),
                    (question_letter_DC, QuestionLetterDC, TextList),
                    (question_letter_sound, QuestionLetterSound, TextList),
                    (wrong_letter_DC, WrongLetterDC, TextList),
                    (wrong_letter_sound, WrongLetterSound, TextList),
                    (default_question_letter_DC, DefaultQuestionLetterDC, TextList),
                    (default_question_letter_sound, DefaultQuestionLetterSound, TextList),
                    (sound_bgm, SoundBgm, Text),
                    (effect_audio, EffectAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (instruction_sentence, InstructionSentence, Text),
                    (instruction_sentence_audio, InstructionSentenceAudio, Text),
                    (affordance_sentence, AffordanceSentence, Text),
                    (affordance_sentence_audio, AffordanceSentenceAudio, Text),
                    (outro_score, OutroScore, IntList),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriPhonicsMatching, zentri_phonics_matching,
                    (zentri_phonics_matching_mid, ZentriPhonicsMatchingMid, Int),
                    (version, Version, Int),
                    (sound_bgm, SoundBgm, Text),
                    (keyword_DC, KeywordDC, TextList),
                    (letter_lower, LetterLower, TextList),
                    (letter_upper, LetterUpper, TextList),
                    (letter_sound, LetterSound, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (keyword_sound, KeywordSound, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriPhonicsQuiz, zentri_phonics_quiz,
                    (zentri_phonics_quiz_mid, ZentriPhonicsQuizMid, Int),
                    (version, Version, Int),
                    (SoundBG, SoundBG, Text),
                    (keyword_DC, KeywordDC, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (keyword_sound, KeywordSound, TextList),
                    (keyword_text, KeywordText, TextList),
                    (keyword_text_blank, KeywordTextBlank, TextList),
                    (incorrect_image, IncorrectImage, TextList),
                    (incorrect_sound, IncorrectSound, TextList),
                    (SoundEffects, SoundEffects, TextList),
                    (IntroSentence, IntroSentence, Text),
                    (IntroSentenceAudio, IntroSentenceAudio, Text),
                    (OutroSentence, OutroSentence, TextList),
                    (OutroSentenceAudio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
