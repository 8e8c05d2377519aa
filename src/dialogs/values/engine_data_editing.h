#pragma once
// What the engine data editor's browser holds and decides, without any
// window: the engine-rating chooser over every rating and cruise pair of the
// engine tables (every vehicle type), which of Add, View, Modify and Delete
// apply to the selection, and the changes of the tables: an edited rating
// added or written back, a rating or pair deleted, each saved at once and
// refused with a message when the table will not take it. A refused change
// leaves the tables, and the user's files, as they were. CEngineSelDialog
// binds its controls to one of these.
#include "dialogs/values/engine_rating_values.h"
#include "model/engine_select.h"

#include <cstdint>
#include <functional>
#include <optional>

class CCPEngineDataFile;
class CEngine;
class CEngineDataFile;

class CEngineDataEditing : public CEngineSelect {
public:
    // Every vehicle type.
    static constexpr std::uint16_t ALL_VEHICLE_TYPES = 15;

    // The selection starts at the rating id, or at the configuration's engine.
    CEngineDataEditing(CEngineDataFile& engines, CCPEngineDataFile& pairs, std::uint16_t ratingId,
                       const CUnitSettings& units = {});
    CEngineDataEditing(CEngineDataFile& engines, CCPEngineDataFile& pairs, const CEngine& engine,
                       const CUnitSettings& units = {});

    // The cascade filled from the selection.
    void Init();

    // Add always; View and Delete with a rating selected; Modify with an
    // engine selected: a cruise pair names no engine record to change.
    bool CanView() const { return Ratings().Selected() != nullptr; }
    bool CanModify() const { return CanView() && !Current().cruise; }
    bool CanDelete() const { return CanView(); }
    // The selection's rating id: an engine's EngineId or a pair's
    // CruiseRatingID.
    std::uint16_t SelectedId() const { return Current().ratingId; }
    // The engine record the rating editor opens with: the selected engine's;
    // none for a cruise pair, whose id names no engine record (even when an
    // engine happens to hold that number).
    std::optional<std::uint16_t> SelectedEngineId() const;

    // The edited rating into the engine table, saved: added (Add) or
    // written over the record that had openedId (Modify). Refused, with the
    // reason told, when its VELTA Id is another engine's ("An engine with
    // VELTA Id ... already exists.") or a cruise pair's ("A cruise power
    // rating already uses VELTA Id ...": the browser lists pairs and engines
    // by these ids together; a Modify may keep an id it had), when the
    // record is gone ("The engine record was not found.") or when the table
    // will not take it ("The engine data could not be saved."); a save the
    // table refuses, the table alone tells, naming the file and why. The
    // table then holds what it held. The ids are checked against the user's
    // files as well, where another program of the user may have saved a
    // rating since the table was read: an id the user typed that one of
    // those holds is refused as another engine's, while the id Add proposed
    // (CEngineRatingValues::ProposedEngineId) moves on to the next one free
    // in the table and the files, given back in rating.
    RatingStore Store(RatingEditMode mode, std::uint16_t openedId, CEngineRating& rating);

    // After an edit: every rating loaded again, in the order the browser
    // opens with, and the cascade filled from the selection.
    void Reload();

    // The selected pair, or the selected engine when no pair uses it, deleted
    // and saved after the user said Yes; then every list filled again as
    // after an edit, the rating list on its first item. False when nothing
    // was deleted.
    [[nodiscard]] bool Delete();

    // Run after every refill of the rating list.
    void SetRatingListListener(std::function<void()> listener) { m_Listener = std::move(listener); }
    void OnRatingListChanged() override;

    CEngineDataFile& Engines() { return m_EngineTable; }
    CCPEngineDataFile& Pairs() { return m_PairTable; }

private:
    bool usedByPair(std::uint16_t engineId) const;
    bool isPairId(std::uint16_t id) const;

    CEngineDataFile& m_EngineTable;
    CCPEngineDataFile& m_PairTable;
    std::function<void()> m_Listener;
};
