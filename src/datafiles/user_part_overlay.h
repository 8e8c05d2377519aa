#pragma once
// How a table's user part stands over its shipped part when the two are read.
// The shipped files are never written, so the user part remembers, in its
// deleted-records file, the shipped records that the user deleted or
// changed; each of them is left out of the shipped part, and a user record
// with its key, the user's changed version, takes its place. An installation's
// read-only data thus serves, and the shipped records come back when the
// user's files are removed.
//
// Whatever the files say, a key that the user's records hold has one record
// after the overlay: the user's files may disagree with each other (a
// deleted-records file that lost a line, a save cut off between its files, a
// line repeated or added by hand, a user part written before the file
// existed), and the user's record is the one the user last saw and saved.
// So a user record with the key of a shipped record that no deletion names
// stands in for it all the same, and of two user records with one key the
// first is taken. The table then remembers such a shipped record as
// deleted, keeps a copy of a file that held two user records of one key,
// and tells the user of both.
//
// Keys are the tables' key texts (record_codec::CKeyBuilder); the plans do
// not depend on the record type, so they are compiled once for every table.
#include "datafiles/record_list.h"

#include <string>
#include <utility>
#include <vector>

struct USER_PART_OVERLAY {
    // The all list after the overlay, as indexes into the shipped records
    // followed by the user's (shipped count + i for user record i), each with
    // its part: the shipped records in their order, those set aside left out
    // or replaced in their place by the user record of their key; then the
    // other user records in their order.
    std::vector<std::pair<int, RecordPart>> order;
    // Shipped records that a user record stands in for though no deletion
    // names them, in the user records' order: the deletions that the files
    // lacked.
    std::vector<int> standIns;
    // User records left out: an earlier user record has their key.
    std::vector<int> repeated;
};

// Each deleted record sets aside one shipped record, the first left with its
// key, so that a shipped part holding twins keeps the others; each user
// record then stands in for one shipped record at most, one set aside by a
// deletion before one that none names.
USER_PART_OVERLAY OverlayUserPart(const std::vector<std::string>& shippedKeys,
                                  const std::vector<std::string>& userKeys,
                                  const std::vector<std::string>& deletedKeys);

// The user part from a user CSV that was found damaged and the cache that
// was written with it at the last save: the CSV's records that could be
// read, in their order, and each record of the cache whose key none of them
// has (a line since damaged, as the last save wrote it) put back after the
// record that it followed in the cache, or first. Indexes as for the
// overlay: CSV record i, then csvKeys.size() + j for cache record j. A key
// the cache holds twice is put back once; twins of the CSV stay for the
// overlay to take one of.
std::vector<int> MergeCachedUserRecords(const std::vector<std::string>& csvKeys,
                                        const std::vector<std::string>& cacheKeys);
