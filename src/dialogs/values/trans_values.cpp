/*
 * Turns a held transmission and the table's records into the choices a user is offered, and the
 * choice back into a transmission. Set copies the transmission and its context into the members;
 * Open, which reads both, then fetches the compatible automatics and builds the kinds. After each
 * refill of the list, SelectRow picks a row and decides whether the held transmission stays
 * unlisted, and OfferVX9Schedule and ReadRow both act on that flag. The chosen kind is held twice,
 * as a value and as an index into kinds, and the two must agree. Get writes the members out
 * without running Validate itself.
 */
#include "dialogs/values/trans_values.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/data_file_results.h"
#include "datafiles/transmission_data_file.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/unlisted_note.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/application.h"
#include "model/compatibility_checks.h"
#include "model/engine.h"
#include "model/string_ids.h"
#include "model/transmission.h"

#include <algorithm>
#include <cctype>

namespace {

// Matches anywhere in the text and minds letter case, so "VK14" is also found in "VK14TC";
// IsApproved has to tell those two apart itself.
bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

bool sameNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one. The casts to unsigned char are needed since tolower is undefined for negative
    // char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Every record of the table in table order; empty entries are left out.
template <class Visit> void forEachRecord(const CTransmissionDataFile& table, Visit visit)
{
    // One record is reused for the whole walk, so a visitor must copy what it keeps and not hold a
    // reference to it.
    CTransmissionData record;
    for (int i = 0; i < table.GetCount(); ++i)
        if (table.GetRecord(record, i) == 0)
            visit(record);
}

// Narrows by limiting, not by wrapping: 70000 becomes 65535 where a plain cast would give 4464,
// and -5 becomes 0. The lookups in compatible use it too, so that ids are compared in the list's
// own type.
std::uint16_t clampedId(int id)
{
    return static_cast<std::uint16_t>(std::clamp(id, 0, 65535));
}

} // namespace

int FirstRatioNotFalling(const std::array<double, 4>& ratios, int count)
{
    // The negated comparison also stops at equal ratios and at NaN. For 2.0, 1.5, 1.5 with a count
    // of 3 the result is 2. A count of 0 or 1 leaves nothing to compare and gives -1, and a count
    // above 4 is cut to the array's size.
    for (int i = 1; i < std::min(count, 4); ++i)
        if (!(ratios[static_cast<std::size_t>(i)] < ratios[static_cast<std::size_t>(i - 1)]))
            return i;
    return -1;
}

// The result is a copy, so later changes to the engine or application reach the approvals and
// lists only through another Set. The cruise engine id is filled in even when cruise is false.
TRANS_CONTEXT CTransValues::ContextOf(const CEngine& engine, const CApplication& application)
{
    TRANS_CONTEXT context;
    context.peakTorque = engine.GetRating().PeakTorque;
    context.modelYear = engine.GetRating().ModelYear;
    context.engineModel = engine.GetRating().Model;
    context.ratedEngineId = engine.GetRating().EngineId;
    context.cruiseEngineId = engine.GetCruiseRating().EngineId;
    context.cruise = engine.GetCruiseRating().InUse == 1;
    context.grossWeight = application.m_GrossWeight;
    context.vocationCode = application.GetVocationCode();
    context.applicationCode = application.m_AppCode;
    return context;
}

bool CTransValues::IsAuxTransmissionAllowed(int applicationCode)
{
    return applicationCode == 6 || applicationCode == 8 || applicationCode == 10 || applicationCode == 11;
}

bool CTransValues::IsApproved(const CTransmissionData& record, const TRANS_CONTEXT& context)
{
    // A limit equal to the peak torque still passes. This test applies to all models; the ones
    // below are for models containing "VX9".
    if (record.m_TorqueLimit < context.peakTorque)
        return false;
    const std::string& model = record.m_Model;
    if (!contains(model, "VX9"))
        return true;
    if (context.modelYear <= 2012)
        return false;
    const std::string& engine = context.engineModel;
    // On a VK11 engine the DA and OA models are refused, on a plain VK14 the DB and OB ones.
    // VK14TC is taken out of the plain VK14 case because it refuses all VX9 models, as VK17 does.
    if ((contains(engine, "VK11") && (contains(model, "DA") || contains(model, "OA"))) ||
        (contains(engine, "VK14") && !contains(engine, "VK14TC") &&
         (contains(model, "DB") || contains(model, "OB"))) ||
        contains(engine, "VK14TC") || contains(engine, "VK17"))
        return false;
    const double weight = context.grossWeight;
    // The lower bound is exclusive and the upper inclusive: at exactly 80000 lb weight refuses
    // nothing, at 100000 a DB model is refused, and above 110000 no VX9 model passes.
    if ((weight > 80000.0 && weight <= 110000.0 &&
         (contains(model, "DA") || contains(model, "DB") || contains(model, "OB"))) ||
        weight > 110000.0)
        return false;
    return true;
}

std::string CTransValues::KindText(int kind)
{
    switch (kind) {
    case SHIFT_STANDARD:
        return LoadStringOrThrow(IDS_SCHEDULE_STANDARD);
    case SHIFT_PROGRESSIVE:
        return LoadStringOrThrow(IDS_SCHEDULE_PROGRESSIVE);
    case SHIFT_USER:
        return LoadStringOrThrow(IDS_SCHEDULE_USER_ENTERED);
    case SHIFT_VX9:
        return LoadStringOrThrow(IDS_SCHEDULE_VX9);
    // An unknown kind gives an empty text and is not an error.
    default:
        return {};
    }
}

// Leaves kinds, kindIndex and compatible as they were, so Open has to follow before rows are
// listed or a kind is chosen. Clearing picked marks the transmission as the configuration's own
// again, which SelectRow relies on.
void CTransValues::Set(const CTransmission& transmission, const TRANS_CONTEXT& inContext)
{
    context = inContext;
    eCoast = transmission.GetECoast() != 0;
    automatic = transmission.IsAutomatic();
    sales = transmission.GetSales() != 0;
    manufacturer = transmission.GetManufacturer();
    gears = transmission.GetForwardGearCount();
    model = transmission.GetModel();
    auxCount = transmission.GetAuxRatioCount();
    transmissionNumber = transmission.GetTransmissionNumber();
    converterModel = transmission.GetConverterModel();
    converterNumber = transmission.GetConverterNumber();
    kind = transmission.GetShiftSchedule();
    carried = transmission.GetProgressiveSpeed();
    progressiveRpm = transmission.GetProgressiveRpm();
    auxRatios = transmission.GetAuxRatios();
    picked = false;
    unlisted = false;
}

void CTransValues::Get(CTransmission& transmission, const CTransmissionDataFile* table) const
{
    bool isAutomatic = automatic;
    bool isSales = sales;
    bool hasECoast = eCoast;
    // The table's flags win over the held ones when the record is found. With no table, or no such
    // record, as for a transmission kept unlisted, the held flags are written.
    if (table) {
        CTransmissionData key;
        key.m_Manufacturer = manufacturer;
        key.m_NForwardGears = gears;
        key.m_Model = model;
        // The whole key: records that differ only in their gear count stay apart.
        if (const CTransmissionData* record = table->FindTransmission(key)) {
            isAutomatic = record->m_Automatic;
            isSales = record->m_Sales;
            hasECoast = record->m_eCoast;
        }
    }
    transmission.SetSales(isSales ? 1 : 0);
    transmission.SetAutomatic(isAutomatic);
    transmission.SetManufacturer(manufacturer);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(std::clamp(gears, 0, MAX_FORWARD_GEARS)));
    transmission.SetModel(model);
    transmission.SetShiftSchedule(static_cast<std::uint8_t>(kind));
    transmission.SetAuxRatioCount(static_cast<std::uint8_t>(auxCount));
    transmission.SetTransmissionNumber(clampedId(transmissionNumber));
    transmission.SetConverterModel(converterModel);
    transmission.SetConverterNumber(clampedId(converterNumber));
    transmission.SetECoast(hasECoast ? 1 : 0);
    transmission.SetECoastOn(0);
    transmission.SetProgressiveSpeed(carried);
    transmission.SetProgressiveRpm(progressiveRpm);
    transmission.SetAuxRatios(auxRatios);
}

void CTransValues::Open(const CConverterCompatibilityDataFile* compatibility)
{
    // Without compatibility data the list stays empty, and the lists and rows then leave out all
    // automatics.
    compatible.clear();
    if (compatibility)
        compatibility->GetCompatibleTransmissions(context.vocationCode, context.cruise, context.ratedEngineId,
                                                  context.cruiseEngineId, compatible);
    if (!IsAuxTransmissionAllowed(context.applicationCode))
        auxCount = 0;
    kinds = {SHIFT_STANDARD, SHIFT_PROGRESSIVE};
    // The user-entered kind is offered only to a transmission that already has it. Its place moves
    // the later ones: VX9 is at index 3 with it and at 2 without, so an index must not be taken
    // for a kind's value.
    if (kind == SHIFT_USER)
        kinds.push_back(SHIFT_USER);
    // The listed rows then keep "VX9 Sched" or take it away.
    kinds.push_back(SHIFT_VX9);
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    // A kind that is not offered shows as index 0, while kind itself keeps its old value until
    // OfferVX9Schedule or SelectKind sets it from the index.
    kindIndex = found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin());
}

std::vector<std::string> CTransValues::Makers(const CTransmissionDataFile& table) const
{
    std::vector<std::string> makers;
    forEachRecord(table, [&](const CTransmissionData& record) {
        if (record.m_Automatic && !ContainsValue(clampedId(record.m_TransmissionNumber), compatible))
            return;
        // The first spelling met is the one kept, so a later record that differs in letter case
        // adds no second entry.
        if (std::none_of(makers.begin(), makers.end(),
                         [&](const std::string& maker) { return sameNoCase(maker, record.m_Manufacturer); }))
            makers.push_back(record.m_Manufacturer);
    });
    return makers;
}

std::vector<int> CTransValues::GearCounts(const CTransmissionDataFile& table) const
{
    std::vector<int> counts;
    forEachRecord(table, [&](const CTransmissionData& record) {
        if (record.m_Automatic && !ContainsValue(clampedId(record.m_TransmissionNumber), compatible))
            return;
        // Finds the sorted place and the duplicate in one search: with 9 and 13 held, 10 goes in
        // between, and another 13 lands on the equal entry and is skipped.
        const auto at = std::lower_bound(counts.begin(), counts.end(), record.m_NForwardGears);
        if (at == counts.end() || *at != record.m_NForwardGears)
            counts.insert(at, record.m_NForwardGears);
    });
    return counts;
}

std::vector<TRANS_ROW> CTransValues::Rows(const CTransmissionDataFile& table, const std::string& maker,
                                          int gearFilter) const
{
    std::vector<TRANS_ROW> rows;
    if (gearFilter < 0)
        return rows;
    // The maker "All" in any letter case lifts the maker filter.
    const bool allMakers = sameNoCase(maker, "All");
    forEachRecord(table, [&](const CTransmissionData& record) {
        if (!allMakers && !sameNoCase(maker, record.m_Manufacturer))
            return;
        if (record.m_Automatic && !ContainsValue(clampedId(record.m_TransmissionNumber), compatible))
            return;
        if (gearFilter != 0 && gearFilter != record.m_NForwardGears)
            return;
        TRANS_ROW row;
        row.manufacturer = record.m_Manufacturer;
        row.gears = record.m_NForwardGears;
        row.model = record.m_Model;
        row.sales = record.m_Sales;
        row.automatic = record.m_Automatic;
        row.approved = IsApproved(record, context);
        // Index of the highest gear's ratio: 9 gears read entry 8. The clamp keeps a count of 0 at
        // entry 0 and an oversized count at the last entry.
        const int top = std::clamp(record.m_NForwardGears, 1, TRANSMISSION_FORWARD_ENTRIES) - 1;
        row.text = FormatC("%c%s\t%s\t%d\t%.3f", record.m_Sales ? '*' : ' ', record.m_Model.c_str(),
                           record.m_Manufacturer.c_str(), record.m_NForwardGears,
                           record.m_FRatio[static_cast<std::size_t>(top)]);
        rows.push_back(std::move(row));
    });
    return rows;
}

CTransValues::FILTERS CTransValues::FiltersToSelect(const CTransmissionDataFile& table) const
{
    const std::vector<std::string> makers = Makers(table);
    const auto listed = std::find_if(makers.begin(), makers.end(), [this](const std::string& maker) {
        return sameNoCase(maker, manufacturer);
    });
    // A held maker may be missing because its records are automatics that are not compatible, or
    // because it is not in the table; either way everything is listed.
    if (listed == makers.end())
        return {"All", 0};
    if (gears > 0 && !Rows(table, *listed, gears).empty())
        return {*listed, gears};
    if (!Rows(table, *listed, 0).empty())
        return {*listed, 0};
    return {"All", 0};
}

int CTransValues::SelectRow(const std::vector<TRANS_ROW>& rows, bool filterChanged)
{
    // Cleared first, since the two early returns below mean that a listed row was found.
    unlisted = false;
    int sameKey = -1;
    int sameModel = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The model must match exactly, letter case included, while the maker may differ in case.
        // If the held record has 9 gears and rows 1 and 2 carry its model with 10 and 13, no key
        // matches and row 2 is returned.
        if (rows[i].model != model)
            continue;
        sameModel = static_cast<int>(i);
        if (rows[i].gears == gears && sameNoCase(rows[i].manufacturer, manufacturer))
            sameKey = static_cast<int>(i);
    }
    if (sameKey >= 0)
        return sameKey;
    if (sameModel >= 0)
        return sameModel;
    // Opening on it (or refilling after the data editor) must not put
    // another transmission in the configuration.
    unlisted = !picked && !filterChanged && !model.empty();
    if (unlisted)
        return -1;
    return rows.empty() ? -1 : 0;
}

std::string CTransValues::UnlistedNote() const
{
    // The :: is needed because the member hides the free function of the same name.
    return unlisted ? ::UnlistedNote(model) : std::string();
}

void CTransValues::OfferVX9Schedule(const std::vector<TRANS_ROW>& rows)
{
    // A kept transmission keeps what its own model offers.
    std::vector<std::string> models;
    if (unlisted)
        models.push_back(model);
    else
        for (const TRANS_ROW& row : rows)
            models.push_back(row.model);
    // The models are applied one after another, so what the last one wants is what remains; an
    // empty list changes nothing.
    for (const std::string& listed : models) {
        const auto vx9 = std::find(kinds.begin(), kinds.end(), int{SHIFT_VX9});
        const bool wanted = contains(listed, "VX9") &&
                            (contains(context.engineModel, "VK11") || contains(context.engineModel, "VK14"));
        if (wanted && vx9 == kinds.end()) {
            kinds.push_back(SHIFT_VX9);
        } else if (!wanted && vx9 != kinds.end()) {
            const int at = static_cast<int>(vx9 - kinds.begin());
            kinds.erase(vx9);
            // Erasing shifts the entries behind it, so the index is moved to stay on the same
            // kind. If the erased kind was the chosen one, the choice falls back to the first.
            if (kindIndex == at)
                kindIndex = 0;
            else if (kindIndex > at)
                --kindIndex;
        }
    }
    // Brings kind back in step with the index, which may have moved above or been set to 0 by
    // Open.
    kind = kindIndex >= 0 && kindIndex < static_cast<int>(kinds.size())
               ? kinds[static_cast<std::size_t>(kindIndex)]
               : kind;
}

void CTransValues::ReadRow(const TRANS_ROW* row, const CTransmissionDataFile& table,
                           const CConverterCompatibilityDataFile* compatibility)
{
    // Taken before model is overwritten, since the converter is replaced only when the model
    // really changes. Reading the same row again thus keeps the converter already held.
    const std::string before = model;
    if (!row && unlisted)
        return;
    // With maker and model empty, Validate refuses with 0 until a row is read.
    if (!row) {
        manufacturer.clear();
        model.clear();
        automatic = false;
        transmissionNumber = 0;
        eCoast = false;
        return;
    }
    picked = true;
    unlisted = false;
    manufacturer = row->manufacturer;
    model = row->model;
    gears = row->gears;
    sales = row->sales;
    CTransmissionData key;
    key.m_Manufacturer = row->manufacturer;
    key.m_NForwardGears = row->gears;
    key.m_Model = row->model;
    // The number must be read before the converter lookup below, which searches by it. If the
    // record is not found, the number and flags held before remain.
    if (const CTransmissionData* record = table.FindTransmission(key)) {
        automatic = record->m_Automatic;
        transmissionNumber = record->m_TransmissionNumber;
        eCoast = record->m_eCoast;
    }
    if (model != before && compatibility) {
        std::vector<CConverterCompatibilityData> converters;
        compatibility->GetCompatibleConverters(context.vocationCode, context.cruise, context.ratedEngineId,
                                               context.cruiseEngineId, transmissionNumber, converters);
        if (converters.empty()) {
            converterModel.clear();
        } else {
            converterModel = converters.front().m_Converter;
            converterNumber = converters.front().m_ConverterNumber;
        }
    }
    if (automatic) {
        auxCount = 0;
        SelectKind(0);
    }
}

bool CTransValues::ResetUserSchedule()
{
    if (kind != SHIFT_USER)
        return false;
    // The kind is removed from the offer as well, so it cannot be chosen again until Open runs for
    // a transmission that has it. SelectKind must follow the removal, because the old index may
    // now point at another kind or past the end.
    kinds.erase(std::remove(kinds.begin(), kinds.end(), int{SHIFT_USER}), kinds.end());
    SelectKind(0);
    return true;
}

void CTransValues::SetAuxFitted(bool fitted)
{
    if (!fitted)
        auxCount = 0;
    else if (auxCount == 0)
        auxCount = 2;
}

void CTransValues::SelectKind(int index)
{
    // An index out of range, such as -1 for no selection, or any index while kinds is empty,
    // leaves the choice as it is.
    if (index < 0 || index >= static_cast<int>(kinds.size()))
        return;
    kindIndex = index;
    kind = kinds[static_cast<std::size_t>(index)];
}

bool CTransValues::CanModify(const TRANS_ROW& row, AccessLevel accessLevel)
{
    // An automatic record cannot be modified at any access level, though CanDelete may still let
    // it be deleted.
    return CanDelete(row, accessLevel) && !row.automatic;
}

bool CTransValues::CanDelete(const TRANS_ROW& row, AccessLevel accessLevel)
{
    return row.sales || CCurrentUser::OpensDataEditors(accessLevel);
}

std::string CTransValues::DeleteQuestion(const TRANS_ROW& row)
{
    return FormatText(IDS_DELETE_TRANSMISSION_QUESTION, row.model.c_str(), row.manufacturer.c_str(),
                      row.gears);
}

EditorRefusal CTransValues::Delete(CTransmissionDataFile& table, const TRANS_ROW& row)
{
    CTransmissionData key;
    key.m_Manufacturer = row.manufacturer;
    key.m_NForwardGears = row.gears;
    key.m_Model = row.model;
    const int result = table.DeleteTransmission(key, true);
    // A record gone in the transmission's own words; the rest as every editor tells them.
    if (result == DELETE_NOT_FOUND)
        return LoadStringOrThrow(IDS_TRANSMISSION_NOT_DELETED) + "\n\n" +
               LoadStringOrThrow(IDS_TRANSMISSION_NOT_FOUND);
    // Success comes through here too, and DeleteRefusal turns the result into the refusal or none.
    return DeleteRefusal(result);
}

std::string CTransValues::Validate(int& failing) const
{
    if (manufacturer.empty() || model.empty()) {
        failing = 0;
        return LoadStringOrThrow(IDS_SELECT_TRANSMISSION);
    }
    // Reached only with a transmission selected, so a missing selection is told first. Without an
    // auxiliary box the count is 0 and the ratios held are not looked at.
    if (FirstRatioNotFalling(auxRatios, auxCount) >= 0) {
        failing = 1;
        return LoadStringOrThrow(IDS_AUX_RATIOS_DESCENDING);
    }
    failing = -1;
    return {};
}
