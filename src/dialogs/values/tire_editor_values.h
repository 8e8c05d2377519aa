#pragma once
// What the tire data browser and editor hold and decide, without any window:
// the models of the chosen tire type with the size of the chosen one in the
// user's distance unit, and the edited record with its checks. A size or
// radius the user did not change is written back as the record had it.
// CTiresSelDialog and CTiresEdDialog bind their controls to these.
#include "datafiles/tire_data.h"
#include "dialogs/values/editor_results.h"
#include "foundation/unit_settings.h"

#include <string>
#include <utility>
#include <vector>

class CTireDataFile;

constexpr std::size_t TIRE_ED_MODEL_LENGTH = 20;

class CTiresSelValues {
public:
    explicit CTiresSelValues(const CUnitSettings& units);

    // The type chosen (its code): its models in table order, the one of the
    // current model text chosen, else the first.
    void SelectType(const std::vector<CTireData>& records, int type);
    // The model chosen (index into models, -1 none): its size, or "***".
    void SelectModel(const std::vector<CTireData>& records, int index);
    // The chosen record; null with none.
    const CTireData* Chosen(const std::vector<CTireData>& records) const;

    std::string DeleteQuestion() const;
    // Deletes the chosen record and saves: nothing, or the refusal.
    EditorRefusal Delete(CTireDataFile& table) const;
    // "revs/km"
    std::string SizeLabel() const;

    CUnitSettings units;
    int type = 2;
    std::string model;
    long revs = 0; // per the user's distance unit, rounded
    std::string sizeText = "***";
    std::vector<std::pair<std::string, int>> models; // text and table position
    int modelIndex = -1;
};

class CTiresEdValues {
public:
    enum class Mode { Add, Modify };
    // chosen: the browser's record, whose values the editor starts from (a
    // blank model of the browser's type when none).
    CTiresEdValues(Mode mode, const CUnitSettings& units, int type, const CTireData* chosen);

    // The shown size limits: 200 and 2000 revs/mile in the user's unit, to
    // two decimals.
    double SizeLow() const;
    double SizeHigh() const;

    // OK: the fields checked in order (the model: its length, and there;
    // the size), then the record added or changed and saved. Nothing, or
    // the refusal; field is 0 for the model, 1 for the size, -1 for the
    // table's refusal.
    EditorRefusal Accept(CTireDataFile& table, int& field);

    Mode mode;
    int type = 0;
    std::string model;
    std::string sizeText;

private:
    CUnitSettings m_Units;
    CTireData m_Original;
    std::string m_ShownSize;
};
