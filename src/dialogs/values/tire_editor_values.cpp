/*
 * Backs the tire browser and its record editor. In the browser, SelectType lists the records of
 * one type and hands over to SelectModel, which turns the chosen record into a model text and a
 * size in the user's distance unit. The list holds positions in the record vector, so after the
 * table changes SelectType has to run again. The editor starts from a copy of the chosen record,
 * shows it as text, and Accept turns the text back into whole revs/mile and writes the table.
 */
#include "dialogs/values/tire_editor_values.h"

#include "datafiles/tire_data_file.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"
#include "dialogs/values/tires_values.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/tires.h"

#include <cmath>

CTiresSelValues::CTiresSelValues(const CUnitSettings& units)
    : units(units), model(CTires().GetModel().m_ModelName)
{
}

void CTiresSelValues::SelectType(const std::vector<CTireData>& records, int chosen)
{
    type = chosen;
    models.clear();
    int index = -1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].m_Type == type) {
            // Taken before the append, so models.size() is the place this record is about to get;
            // of several records with the same model the first wins.
            if (index < 0 && records[i].m_Model == model)
                index = static_cast<int>(models.size());
            models.emplace_back(records[i].m_Model, static_cast<int>(i));
        }
    SelectModel(records, index >= 0 ? index : (models.empty() ? -1 : 0));
}

void CTiresSelValues::SelectModel(const std::vector<CTireData>& records, int index)
{
    // Set first because Chosen reads it; an index without a record leads to the empty state below.
    modelIndex = index;
    const CTireData* record = Chosen(records);
    if (!record) {
        model.clear();
        revs = 0;
        sizeText = "***";
        return;
    }
    model = record->m_Model;
    const double size = record->m_Size / units.GetDistanceFactor();
    revs = std::lround(size);
    sizeText = FormatC("%3.1f", size);
}

const CTireData* CTiresSelValues::Chosen(const std::vector<CTireData>& records) const
{
    if (modelIndex < 0 || modelIndex >= static_cast<int>(models.size()))
        return nullptr;
    const int position = models[static_cast<std::size_t>(modelIndex)].second;
    return position >= 0 && position < static_cast<int>(records.size())
               ? &records[static_cast<std::size_t>(position)]
               : nullptr;
}

std::string CTiresSelValues::DeleteQuestion() const
{
    std::string typeName;
    for (const auto& [name, code] : CTiresValues::Types())
        if (code == type)
            typeName = name;
    return FormatText(IDS_DELETE_TIRE_QUESTION, model.c_str(), typeName.c_str());
}

EditorRefusal CTiresSelValues::Delete(CTireDataFile& table) const
{
    // Type and model alone pick the record to delete; the size plays no part in the key.
    CTireData key;
    key.m_Type = type;
    key.m_Model = model;
    return DeleteRefusal(table.DeleteTire(key, true));
}

std::string CTiresSelValues::SizeLabel() const
{
    return "revs/" + units.GetDistanceLabel();
}

CTiresEdValues::CTiresEdValues(Mode mode, const CUnitSettings& units, int type, const CTireData* chosen)
    : mode(mode), type(type), m_Units(units)
{
    if (chosen)
        m_Original = *chosen;
    else {
        m_Original.m_Type = type;
        m_Original.m_Size = 0;
    }
    // The parameter hides the member, and a chosen record's own type takes precedence over the
    // type passed in.
    this->type = m_Original.m_Type;
    model = m_Original.m_Model;
    // One decimal, as the browser shows it: 516 revs/mile is 320.6 revs/km.
    sizeText = FormatFieldNumber(std::round(m_Original.m_Size / units.GetDistanceFactor() * 10.0) / 10.0);
    // Accept compares the field with this text to tell an untouched size from a typed one.
    m_ShownSize = sizeText;
}

double CTiresEdValues::SizeLow() const
{
    return std::round(TIRE_SIZE_LOW / m_Units.GetDistanceFactor() * 100.0) / 100.0;
}

double CTiresEdValues::SizeHigh() const
{
    return std::round(TIRE_SIZE_HIGH / m_Units.GetDistanceFactor() * 100.0) / 100.0;
}

EditorRefusal CTiresEdValues::Accept(CTireDataFile& table, int& field)
{
    std::string checkedModel;
    // Set ahead of each check, so that a refusal returns with the number of the field it concerns.
    field = 0;
    if (std::string prompt = CheckTextField(model, TIRE_ED_MODEL_LENGTH, checkedModel); !prompt.empty())
        return prompt;
    // The browser lists a type's tires by their models.
    if (IsBlankName(checkedModel))
        return LoadStringOrThrow(IDS_ENTER_MODEL);
    double shown = 0.0;
    field = 1;
    if (std::string prompt = CheckNumberField(sizeText, SizeLow(), SizeHigh(), shown); !prompt.empty())
        return prompt;
    field = -1;
    // Untouched text keeps the stored whole number. Typed text is converted: the lower limit
    // 124.27 revs/km gives 199.99 and is stored as 200.
    const bool sizeKept = sizeText == m_ShownSize && m_Original.m_Size > 0;
    const long revsPerMile = sizeKept ? m_Original.m_Size : std::lround(shown * m_Units.GetDistanceFactor());

    CTireData record;
    record.m_Type = type;
    record.m_Model = checkedModel;
    record.m_Size = static_cast<int>(revsPerMile);
    // A measured radius stays with its tire until the size changes; a new
    // size, and every new tire, gets the radius that one revolution gives.
    if (mode == Mode::Modify && revsPerMile == m_Original.m_Size) {
        record.m_LoadedRadius = m_Original.m_LoadedRadius;
    } else {
        CTires tires;
        tires.SetSize(static_cast<double>(revsPerMile), 1.0, 0.0);
        record.m_LoadedRadius = tires.GetModel().m_LoadedRadius;
    }
    const std::string taken = FormatText(IDS_TIRE_EXISTS, record.m_Model.c_str());
    if (mode == Mode::Add)
        return AddRefusal(table.AddTire(record, true), taken);
    // The old type and model find the record, so the model can be renamed in the same step.
    CTireData key;
    key.m_Type = m_Original.m_Type;
    key.m_Model = m_Original.m_Model;
    return ModifyRefusal(table.ModifyTire(key, record, true), taken);
}
