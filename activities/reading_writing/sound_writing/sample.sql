-- Sample row of sound writing: three islands with their words, spelled from phonics keys and
-- written freely; the build gathers it into the sample master data after the central file, whose
-- placeholder row it replaces.
DELETE FROM sound_writing_activity WHERE sound_writing_activity_mid = 10001;
INSERT INTO sound_writing_activity VALUES
  (10001, 1, 'cat;sun;fish', 'sw_cat;sw_sun;sw_fish', 'sw_box_cat;sw_box_sun;sw_box_fish', 'sw_cat;sw_sun;sw_fish',
   'c,a,t;s,u,n;f,i,sh', 'c,a,t;s,u,n;f,i,sh', 'sw_c,sw_a,sw_t;sw_s,sw_u,sw_n;sw_f,sw_i,sw_sh',
   'sw_bgm', 'sw_correct', 'sw_wrong', 'sw_smile;sw_typing;sw_wrong_typing;sw_pencil;sw_trash;sw_fanfare;sw_jump',
   'Tap the island.;Make the word with the keys.;Tap a key.;Write the word with your finger.',
   'sw_tap_the_island;sw_make_the_word;sw_tap_a_key;sw_write_the_word',
   'Let''s spell and write the words!', 'sw_intro', 'Well done!;Great job!', 'outro_01;outro_02');
