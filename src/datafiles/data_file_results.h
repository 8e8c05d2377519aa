#pragma once
// The result codes of the component tables. Callers (dialogs, editors, the
// start-up load, the data verification) compare against these numbers, so
// they are fixed; the names only say which operation gives which.
//
// Note that 0 does not always mean the same: a single-part LoadTextFile or
// LoadBinaryFile returns 0 when its part was read, while a two-part one
// returns the bits of the parts that were read, so 0 there means neither was.

inline constexpr int DF_SUCCESS = 0;

// Add<Record>
inline constexpr int ADD_KEY_EXISTS = -1;
inline constexpr int ADD_NO_MEMORY = -2;
inline constexpr int ADD_SAVE_FAILED = -3;

// Modify<Record>
inline constexpr int MODIFY_NOT_FOUND = -1;
inline constexpr int MODIFY_SAVE_FAILED = -2;
inline constexpr int MODIFY_KEY_TAKEN = -3; // the new key belongs to another record

// Delete<Record>
inline constexpr int DELETE_NOT_FOUND = -1;
inline constexpr int DELETE_SAVE_FAILED = -2;

// An add or modify whose record its cache cannot hold (a text longer than its
// field, an identifier outside its field's range): refused rather than cut or
// wrapped into another record.
inline constexpr int RECORD_DOES_NOT_FIT = -4;

// Get<Record>, GetRecord, GetFirst, GetNext
inline constexpr int GET_NOT_FOUND = -1; // no such key or index, or past the last record
inline constexpr int GET_EMPTY_ENTRY = -2;

// Load, and one part's LoadTextFile, LoadBinaryFile, WriteTextFile, WriteBinaryFile
inline constexpr int LOAD_FAILED = -1;
inline constexpr int PART_FAILED = -1;

// How the framework's loop over one part's file ended (CDataFile's
// ReadTextPart and ReadBinaryPart); the tables turn these into their own
// results.
inline constexpr int PART_READ = 0;
inline constexpr int PART_NOT_OPENED = -1;
// A cache too short for its header, or another table's; a CSV whose first
// line is not the table's header.
inline constexpr int PART_BAD_HEADER = -2;
inline constexpr int PART_READ_ERROR = -3;
inline constexpr int PART_BAD_RECORD = -4; // a line or cache record that could not be taken

// A two-part table's LoadTextFile and LoadBinaryFile: the parts that were read.
inline constexpr int PART_BASE_READ = 1;
inline constexpr int PART_USER_READ = 2;

// A two-part table's WriteTextFile.
inline constexpr int WRITE_BASE_FAILED = -1;
inline constexpr int WRITE_USER_FAILED = -2;

// The user-only tables' LoadTextFile (CSV) and LoadBinaryFile (cache) flags.
inline constexpr int CSV_NOT_OPENED = 0x1;
inline constexpr int CSV_NO_HEADER = 0x2;
inline constexpr int CSV_NO_RECORD = 0x4;
inline constexpr int CSV_READ_ERROR = 0x8;
inline constexpr int CACHE_NOT_OPENED = 0x10;
inline constexpr int CACHE_BAD_HEADER = 0x20;
inline constexpr int CACHE_NO_RECORD = 0x40;
inline constexpr int CACHE_READ_ERROR = 0x80;

// The transfer operations of CDataFile (ReadHeader, ReadRecord, ReadLine, the
// writes).
inline constexpr int TRANSFER_END_OF_FILE = 1;
inline constexpr int TRANSFER_NOT_OPEN = -1;
inline constexpr int TRANSFER_WRONG_DIRECTION = -2;
inline constexpr int TRANSFER_IO_ERROR = -3;
