#pragma once
// The regeneration details table ("Regen"), shipped data only. The
// configuration chooses its regeneration with FindRegenDetails and then
// looks up the trigger, accumulator and dosing records it names
// (regen_data_file.h); when any of them is missing it switches regeneration
// off.
#include "datafiles/regen_details_data.h"
#include "datafiles/regen_table.h"

#include <string>

// Instantiated once, in regen_details_data_file.cpp.
extern template class CRecordTable<CRegenDetailsData>;
extern template class CTableDataFile<CRegenDetailsData>;
extern template class CRegenTable<CRegenDetailsData>;

class CRegenDetailsDataFile : public CRegenTable<CRegenDetailsData> {
public:
    CRegenDetailsDataFile() : CRegenTable("Regen") {}

    // The record for an application and an engine type (both in any letter
    // case), a model year and a power in hp: among the records of that
    // application, year and type whose HPThreshold is above the power, the
    // one with the lowest threshold (the earlier in the CSV of two alike).
    // So each record serves the powers from the next lower threshold up to
    // its own, the lowest one every power below it. Null when none; there is
    // no fall-back to another year, application or type. The record stays
    // valid until the table is read again.
    CRegenDetailsData* FindRegenDetails(const std::string& application, int modelYear,
                                        const std::string& engineType, int power) const;
};
