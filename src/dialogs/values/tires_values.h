#pragma once
// What the tires dialog holds and decides, without any window: the tire type,
// the models of the type from the tire table, and the size in revolutions per
// the user's distance unit, taken from the model or typed. CTiresDialog binds
// its controls to one of these.
#include "datafiles/tire_data.h"
#include "foundation/unit_settings.h"
#include "model/tires.h"

#include <string>
#include <utility>
#include <vector>

constexpr double TIRE_SIZE_LOW = 200.0; // revs/mile
constexpr double TIRE_SIZE_HIGH = 2000.0;

class CTiresValues {
public:
    // records: the tire table in table order.
    explicit CTiresValues(const CUnitSettings& units = {}, std::vector<CTireData> records = {})
        : units(units), m_Records(std::move(records))
    {
    }

    // The tire types in list order: name and type code.
    static std::vector<std::pair<std::string, int>> Types();

    void Set(const CTires& tires);
    // The opening: the held type chosen (the first type when it is none of
    // them) with its model; a size typed before stays. The type's index in
    // Types().
    int Open();
    // A size the user did not type goes back as the model or the
    // configuration has it; a typed one to the nearest whole revs/mile, with
    // the radius that follows from it.
    void Get(CTires& tires) const;

    // The type chosen: its models, and the one of the held model (else the
    // first) chosen. keepUnlisted (the opening): a held model that the
    // type's models leave out stays, with none chosen, until the user
    // picks one.
    void SelectType(int type, bool keepUnlisted = false);
    // "Current: 11R22.5 XZA (not in this list)" while the held model is kept
    // so; else empty.
    std::string UnlistedNote() const;
    bool IsUnlisted() const { return m_Unlisted; }
    // The model chosen (index into Models(), -1 none): its size and radius.
    void SelectModel(int index);
    // The size the user typed, in the shown unit.
    void TypeSize(double shown);
    // The shown size limits of the user's unit, to two decimals: 124.27 and
    // 1242.74 revs/km, which still come back as 200 and 2000 revs/mile.
    double SizeLow() const;
    double SizeHigh() const;
    // "revs/km".
    std::string SizeLabel() const;

    const std::vector<std::pair<std::string, int>>& Models() const { return m_Models; }
    int ModelIndex() const { return m_ModelIndex; }

    CUnitSettings units;
    CTires tires;       // the working copy; its revolutions per mile held exactly
    long shownSize = 0; // revolutions per the user's distance unit

private:
    std::vector<CTireData> m_Records;
    // Model text and the record's position in the table.
    std::vector<std::pair<std::string, int>> m_Models;
    int m_ModelIndex = -1;
    // Typed in this dialog: only then is the shown size converted back.
    bool m_TypedHere = false;
    bool m_Unlisted = false;
};
