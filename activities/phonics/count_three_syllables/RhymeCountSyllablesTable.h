#pragma once
// The syllable-counting content table, declared here until the master-data tables hold it.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(RhymeCountSyllables, rhyme_count_syllables,
                    (rhyme_count_syllables_mid, RhymeCountSyllablesMid, Int),
                    (version, Version, Int),
                    (keyword_text_1, KeywordText1, TextList),
                    (keyword_audio_1, KeywordAudio1, TextList),
                    (syllable_audio_1, SyllableAudio1, TextList),
                    (keyword_text_2, KeywordText2, TextList),
                    (keyword_syllabe_text_2, KeywordSyllabeText2, TextList),
                    (keyword_audio_2, KeywordAudio2, TextList),
                    (syllable_audio_2, SyllableAudio2, TextList),
                    (keyword_text_3, KeywordText3, TextList),
                    (keyword_syllable_text_3, KeywordSyllableText3, TextList),
                    (keyword_audio_3, KeywordAudio3, TextList),
                    (syllable_audio_3, SyllableAudio3, TextList),
                    (prompt_text, PromptText, Text),
                    (prompt_audio, PromptAudio, Text),
                    (question_text, QuestionText, Text),
                    (question_audio, QuestionAudio, Text),
                    (feedback_text, FeedbackText, TextList),
                    (feedback_audio, FeedbackAudio, TextList),
                    (sound_bgm, SoundBgm, Text),
                    (effect_audio, EffectAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
