#pragma once
// The bulk lists of the Korean embedded edition's synchronisation (families 15xx, 16xx, 17xx and
// 22xx): unlocked clips, book and song favourites and Rhyme lessons of a batch of profiles. The
// answers are also built on the device to gather the lists of several batches.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
// Unlocked clips and stars of one profile.
MESSAGE_UNIT(QuickClipsUnlockedUnit,
    (std::string, profId),
    (int, star),
    (std::vector<int>, unlocked))
// Book favourites of one profile.
MESSAGE_UNIT(BooksFavoritesUnit,
    (std::string, profId),
    (std::vector<int>, favorites))
// Song favourites of one profile.
MESSAGE_UNIT(SongsFavoritesUnit,
    (std::string, profId),
    (std::vector<int>, favorites))
// One Rhyme lesson: stars, seed, cleared exercises.
MESSAGE_UNIT(LessonObject,
    (int, lessonId),
    (int, scoreStar),
    (int64_t, seedValue),
    (std::vector<int64_t>, exerciseIds))
// Rhyme lessons of one profile.
MESSAGE_UNIT(LessonObjectOfProfile,
    (std::string, profId),
    (std::vector<LessonObject>, lessons))
MESSAGE_REQUEST(embed_QuickClipsListUnlockedExReq, QUICK_CLIPS_LIST_UNLOCKED_EX_REQ,
    (std::string, session),
    (std::string, logAccId),
    (std::vector<std::string>, profIds))
MESSAGE_ANSWER(embed_QuickClipsListUnlockedExAck, QUICK_CLIPS_LIST_UNLOCKED_EX_ACK,
    (std::vector<QuickClipsUnlockedUnit>, list))
MESSAGE_REQUEST(embed_BooksListFavoritesExReq, BOOKS_LIST_FAVORITES_EX_REQ,
    (std::string, session),
    (std::string, logAccId),
    (std::vector<std::string>, profIds))
MESSAGE_ANSWER(embed_BooksListFavoritesExAck, BOOKS_LIST_FAVORITES_EX_ACK,
    (std::vector<BooksFavoritesUnit>, list))
MESSAGE_REQUEST(embed_SongsListFavoritesExReq, SONGS_LIST_FAVORITES_EX_REQ,
    (std::string, session),
    (std::string, logAccId),
    (std::vector<std::string>, profIds))
MESSAGE_ANSWER(embed_SongsListFavoritesExAck, SONGS_LIST_FAVORITES_EX_ACK,
    (std::vector<SongsFavoritesUnit>, list))
MESSAGE_REQUEST(embed_KivoRhymeListExReq, KIVO_RHYME_LIST_EX_REQ,
    (std::string, session),
    (std::string, logAccId),
    (std::vector<std::string>, profIds))
MESSAGE_ANSWER(embed_KivoRhymeListExAck, KIVO_RHYME_LIST_EX_ACK,
    (std::vector<LessonObjectOfProfile>, lessonsOfProfile))
// clang-format on
