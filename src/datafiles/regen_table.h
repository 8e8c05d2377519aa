#pragma once
// What the four regeneration tables share: shipped data in the base part
// only, read once at start-up and never edited. They are nonetheless
// documented as tables with a user part (HasUserFile), which no operation
// asks; nothing reads or writes a user part of theirs.
#include "datafiles/table_data_file.h"

template <class TRecord> class CRegenTable : public CTableDataFile<TRecord> {
public:
    bool HasUserFile() const override { return true; }

protected:
    explicit CRegenTable(const char* name) : CTableDataFile<TRecord>(name, TablePolicy::BasePart) {}
};

// A regeneration table whose records a details record names by an integer
// identifier, the record's key (Id).
template <class TRecord, int TRecord::*Id> class CRegenIdTable : public CRegenTable<TRecord> {
protected:
    using CRegenTable<TRecord>::CRegenTable;

    // The first record of the table, in CSV order, with that identifier; null
    // when none. Valid until the table is read again.
    TRecord* FindById(int id) const
    {
        TRecord key;
        key.*Id = id;
        return this->FindRecord(key);
    }
};
