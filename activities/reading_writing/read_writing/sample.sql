-- Sample row of read writing: three words to pick and write; the build gathers it into the sample
-- master data after the central file, whose placeholder row it replaces.
DELETE FROM read_writing_activity WHERE read_writing_activity_mid = 10001;
INSERT INTO read_writing_activity VALUES
  (10001, 1, 'cat;sun;fish', 'rw_cat;rw_sun;rw_fish', 'rw_bgm', 'rw_correct', 'rw_wrong',
   'rw_show;rw_move;rw_pen;rw_erase;rw_fanfare',
   'Listen and tap the correct word.;Tap the word.;Write the word with your finger.',
   'rw_listen_and_tap;rw_tap_the_word;rw_write_the_word', 'Let''s read and write words!', 'rw_intro',
   'Well done!;Great job!', 'outro_01;outro_02');
