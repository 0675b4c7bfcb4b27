#pragma once
// The catalogue of song videos and picture books that lesson pages point to, and the catalogue
// of the Plinkbox device line (never loaded at start-up).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(Songs, songs,
                    (songs_mid, SongsMid, Int),
                    (version, Version, Int),
                    (file_name, FileName, Text),
                    (name, Name, Text),
                    (category, Category, Text),
                    (songs_content_open, SongsContentOpen, Int),
                    (release_date, ReleaseDate, Text),
                    (length, Length, Text),
                    (view_count, ViewCount, Int),
                    (customize, Customize, Text))

// `FileName` is "book" and the book's number ("book13").
ORVANE_MASTER_TABLE(Books, books,
                    (books_mid, BooksMid, Int),
                    (version, Version, Int),
                    (file_name, FileName, Text),
                    (name, Name, Text),
                    (category, Category, Text),
                    (difficult, Difficult, Text),
                    (books_content_open, BooksContentOpen, Int))

ORVANE_MASTER_TABLE(SongsPlinkbox, songs_plinkbox,
                    (songs_plinkbox_mid, SongsPlinkboxMid, Int),
                    (version, Version, Int),
                    (oid, Oid, IntList),
                    (category_id, CategoryID, Int),
                    (file_name, FileName, Text),
                    (name, Name, Text),
                    (category, Category, Text),
                    (release_date, ReleaseDate, Text),
                    (length, Length, Text),
                    (view_count, ViewCount, Int),
                    (customize, Customize, Text))

ORVANE_MASTER_TABLE(BooksPlinkbox, books_plinkbox,
                    (books_plinkbox_mid, BooksPlinkboxMid, Int),
                    (version, Version, Int),
                    (oid, Oid, IntList),
                    (category_id, CategoryID, Int),
                    (file_name, FileName, Text),
                    (name, Name, Text),
                    (category, Category, Text),
                    (difficult, Difficult, Text))

ORVANE_MASTER_TABLE(PlinkboxOid, plinkbox_oid,
                    (plinkbox_oid_mid, PlinkboxOidMid, Int),
                    (version, Version, Int),
                    (oid_function, OidFunction, Text))
// clang-format on

}  // namespace Orvane
