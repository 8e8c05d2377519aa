#include "dialogs/values/engine_data_editing.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "dialogs/string_ids.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"

#include <algorithm>
#include <optional>
#include <set>

CEngineDataEditing::CEngineDataEditing(CEngineDataFile& engines, CCPEngineDataFile& pairs,
                                       std::uint16_t ratingId, const CUnitSettings& units)
    : CEngineSelect(engines, pairs, ratingId, units), m_EngineTable(engines), m_PairTable(pairs)
{
}

CEngineDataEditing::CEngineDataEditing(CEngineDataFile& engines, CCPEngineDataFile& pairs,
                                       const CEngine& engine, const CUnitSettings& units)
    : CEngineSelect(engines, pairs, engine, units), m_EngineTable(engines), m_PairTable(pairs)
{
}

void CEngineDataEditing::Init()
{
    InitControls(ALL_VEHICLE_TYPES);
}

void CEngineDataEditing::OnRatingListChanged()
{
    if (m_Listener)
        m_Listener();
}

std::optional<std::uint16_t> CEngineDataEditing::SelectedEngineId() const
{
    if (Current().cruise)
        return std::nullopt;
    return SelectedId();
}

RatingStore CEngineDataEditing::Store(RatingEditMode mode, std::uint16_t openedId, CEngineRating& rating)
{
    if (mode == RatingEditMode::View)
        return RatingStore::Stored;
    // Held until the rating is saved, so that an id found free in the files
    // stays free; given up before a message, which the user may leave open.
    std::optional<CEngineDataFile::CUserFilesHold> hold;
    const auto told = [&hold](RatingStore answer, const std::string& text) {
        hold.reset();
        ShowMessage(text);
        return answer;
    };
    const auto idTaken = [&] {
        return told(RatingStore::IdTaken,
                    FormatText(IDS_ENGINE_ID_EXISTS, static_cast<int>(rating.EngineId)));
    };
    const auto notSaved = [&hold] {
        hold.reset();
        ShowMessageBox(IDS_ENGINE_DATA_NOT_SAVED);
        return RatingStore::Refused;
    };
    const auto notFound = [&hold] {
        hold.reset();
        ShowMessageBox(IDS_ENGINE_RECORD_NOT_FOUND);
        return RatingStore::Refused;
    };
    const bool idMoves = mode == RatingEditMode::Add || rating.EngineId != openedId;
    hold.emplace(m_EngineTable);
    // A save the table refuses, it tells (naming the file and why) when the
    // hold ends: the editor adds nothing.
    if (!hold->Held())
        return RatingStore::Refused;
    if (idMoves) {
        std::set<int> stored;
        for (const CEngineData& record : m_EngineTable.StoredUserRecords())
            stored.insert(record.m_EngineId);
        if (stored.count(rating.EngineId)) {
            const int proposed = CEngineRatingValues::ProposedEngineId(m_EngineTable);
            if (mode != RatingEditMode::Add || rating.EngineId != proposed)
                return idTaken();
            rating.EngineId = static_cast<std::uint16_t>(std::max(proposed, *stored.rbegin() + 1));
        }
    }
    if (idMoves && isPairId(rating.EngineId))
        return told(RatingStore::IdTaken,
                    FormatText(IDS_ENGINE_ID_OF_PAIR, static_cast<int>(rating.EngineId)));
    if (mode == RatingEditMode::Add) {
        // Not part of a rating: a new record has no gearing recommendation.
        CEngineData record;
        rating.ToEngineData(record);
        const int result = m_EngineTable.AddEngine(record, true);
        if (result == ADD_KEY_EXISTS)
            return idTaken();
        if (result == DF_SUCCESS)
            return RatingStore::Stored;
        return result == ADD_SAVE_FAILED ? RatingStore::Refused : notSaved();
    }

    CEngineData original;
    if (m_EngineTable.GetEngine(original, openedId) != DF_SUCCESS)
        return notFound();
    // What the rating does not hold (the gearing recommendation) stays.
    CEngineData record(original);
    rating.ToEngineData(record);
    switch (m_EngineTable.ModifyEngine(original, record, true)) {
    case DF_SUCCESS:
        return RatingStore::Stored;
    case MODIFY_KEY_TAKEN:
        return idTaken();
    case MODIFY_NOT_FOUND:
        return notFound();
    case MODIFY_SAVE_FAILED:
        return RatingStore::Refused;
    default:
        return notSaved();
    }
}

bool CEngineDataEditing::isPairId(std::uint16_t id) const
{
    for (const auto& pair : m_PairTable.m_MasterList)
        if (pair && pair->m_CruiseRatingID == id)
            return true;
    return false;
}

void CEngineDataEditing::Reload()
{
    // In the order the browser opened with: a reload alone keeps the tables'.
    UpdateRatings();
    SortRatings();
    InitControls(ALL_VEHICLE_TYPES);
}

bool CEngineDataEditing::usedByPair(std::uint16_t engineId) const
{
    for (int i = 0; i < m_PairTable.m_MasterList.GetCount(); ++i) {
        const CCPEngineData* pair = m_PairTable.m_MasterList.GetAt(i);
        if (pair && (pair->m_RatedEngineID == engineId || pair->m_CruiseEngineID == engineId))
            return true;
    }
    return false;
}

bool CEngineDataEditing::Delete()
{
    if (!CanDelete())
        return false;
    const std::uint16_t id = SelectedId();
    const bool pair = Current().cruise;
    if (!pair && usedByPair(id)) {
        ShowMessageBox(IDS_RATING_USED_BY_CRUISE_RATING);
        return false;
    }
    if (ShowMessage(LoadStringOrThrow(IDS_DELETE_RATING_QUESTION),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    const int result = pair ? m_PairTable.DeleteCPEngineAndSave(id) : m_EngineTable.DeleteEngineAndSave(id);
    if (result == DELETE_NOT_FOUND)
        ShowMessageBox(IDS_ENGINE_RECORD_NOT_FOUND);
    // A save refused (DELETE_SAVE_FAILED) the table has told, naming the file and why.
    if (result != DF_SUCCESS)
        return false;
    // Every list again, so that a model or year left without ratings goes;
    // the rating type, year and engine type stay where they are still
    // listed, and the rating list starts on its first item.
    ForgetRating();
    Reload();
    return true;
}
