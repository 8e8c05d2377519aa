#pragma once
// How a table's user part stands over its shipped part when the two are read.
// The shipped files are never written, so the user part remembers, in its
// deleted-records file, the shipped records that the user deleted or
// changed; each of them is left out of the shipped part, and a user record
// with its key, the user's changed version, takes its place. An installation's
// read-only data thus serves, and the shipped records come back when the
// user's files are removed. A user record with the key of a shipped record
// that is not set aside stays beside it, as a user part written before the
// file existed has them: the data verification reports such twins.
//
// Keys are the tables' key texts (record_codec::CKeyBuilder); the plan does
// not depend on the record type, so it is compiled once for every table.
#include "datafiles/record_list.h"

#include <string>
#include <utility>
#include <vector>

// The all list after the overlay, as indexes into the shipped records
// followed by the user's (shipped count + i for user record i), each with
// its part: the shipped records in their order, those set aside left out or
// replaced in their place by the first user record of their key (a user
// record stands in for one shipped record at most); then the other user
// records in their order.
//
// Each deleted record sets aside one shipped record, the first left with its
// key, so that a part holding twins keeps the others.
std::vector<std::pair<int, RecordPart>> OverlayUserPart(const std::vector<std::string>& shippedKeys,
                                                        const std::vector<std::string>& userKeys,
                                                        const std::vector<std::string>& deletedKeys);

// The user part from a user CSV that was found damaged and the cache that
// was written with it at the last save: the CSV's records that could be
// read, in their order, and each record of the cache whose key none of them
// has (a line since damaged, as the last save wrote it) put back after the
// record that it followed in the cache, or first. Indexes as for the
// overlay: CSV record i, then csvKeys.size() + j for cache record j. A key
// the cache holds twice is put back once; twins of the CSV stay.
std::vector<int> MergeCachedUserRecords(const std::vector<std::string>& csvKeys,
                                        const std::vector<std::string>& cacheKeys);
