-- Sample rows of zentri_segment_syllables, this activity's content table; the build gathers them into the
-- sample master data.

CREATE TABLE zentri_segment_syllables (zentri_segment_syllables_mid INTEGER, version INTEGER,
  keyword_txt TEXT, keyword_audio TEXT, syllable_count_ TEXT, selection_pool_txt TEXT,
  selection_pool_audio TEXT, correct_answer_txt TEXT, correct_answer_audio TEXT, sound_bgm TEXT,
  effect_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, instruction_sentence TEXT,
  instruction_sentence_audio TEXT, affordance_sentence TEXT, affordance_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_segment_syllables VALUES
  (10001, 1, 'apple;banana;butterfly;tiger;pencil;watermelon',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3;keyword_audio_4;keyword_audio_5', '2;3;3;2;2;4',
   'mo;ki;lu;ze',
   'selection_pool_audio_0;selection_pool_audio_1;selection_pool_audio_2;selection_pool_audio_3',
   'ap,ple;ba,na,na;but,ter,fly;ti,ger;pen,cil;wa,ter,mel,on',
   's_ap,s_ple;s_ba,s_na,s_na;s_but,s_ter,s_fly;s_ti,s_ger;s_pen,s_cil;s_wa,s_ter,s_mel,s_on', 'sound_bgm_10001',
   'effect_audio_0;effect_audio_1;effect_audio_2;effect_audio_3;effect_audio_4;effect_audio_5;effect_audio_6', 'Let''s break words into parts!',
   'intro_sentence_audio_10001', 'How many parts does the word have?', 'instruction_sentence_audio_10001',
   'Tap a part for each sound you hear.', 'affordance_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'apple;banana;butterfly;tiger;pencil;watermelon',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3;keyword_audio_4;keyword_audio_5', '2;3;3;2;2;4',
   'mo;ki;lu;ze',
   'selection_pool_audio_0;selection_pool_audio_1;selection_pool_audio_2;selection_pool_audio_3',
   'ap,ple;ba,na,na;but,ter,fly;ti,ger;pen,cil;wa,ter,mel,on',
   's_ap,s_ple;s_ba,s_na,s_na;s_but,s_ter,s_fly;s_ti,s_ger;s_pen,s_cil;s_wa,s_ter,s_mel,s_on', 'sound_bgm_10002',
   'effect_audio_0;effect_audio_1;effect_audio_2;effect_audio_3;effect_audio_4;effect_audio_5;effect_audio_6', 'Let''s break words into parts!',
   'intro_sentence_audio_10002', 'How many parts does the word have?', 'instruction_sentence_audio_10002',
   'Tap a part for each sound you hear.', 'affordance_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');
