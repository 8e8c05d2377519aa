/*
 * Works out what the axle browser lists and what the axle editor saves. Fill turns the table's
 * records into a maker list and the ratios of one maker and drive type, and the row picked there
 * supplies the key for Delete. CAxleEdValues keeps the record it was opened on as a key beside the
 * editable fields, and Accept checks those fields before it calls the table. Drive types are
 * indexes from 0 here but axle counts from 1 in the records, so the code adds or subtracts one
 * when it crosses over.
 */
#include "dialogs/values/axle_editor_values.h"

#include "datafiles/axle_data_file.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"
#include "foundation/format.h"
#include "foundation/string_table.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowered(std::string text)
{
    // std::tolower is defined for unsigned char values and EOF, so a char that may be negative,
    // such as an accented letter, is taken as unsigned first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* driveName(int index)
{
    static const char* const NAMES[] = {"single", "tandem", "tridem", "quad"};
    return index >= 0 && index < 4 ? NAMES[index] : "";
}

} // namespace

std::vector<std::string> CAxleSelValues::Makers(const std::vector<CAxleData>& records)
{
    std::vector<std::string> makers;
    for (const CAxleData& record : records) {
        const std::string key = lowered(record.m_Manufacturer);
        // The first spelling met is the one kept: records "Abc" and then "ABC" give the single
        // entry "Abc".
        if (std::none_of(makers.begin(), makers.end(),
                         [&](const std::string& m) { return lowered(m) == key; }))
            makers.push_back(record.m_Manufacturer);
    }
    // A sorted list box orders without regard to case.
    std::stable_sort(makers.begin(), makers.end(),
                     [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    return makers;
}

std::string CAxleSelValues::RatioText(double ratio)
{
    return FormatC("%1.3f", ratio);
}

void CAxleSelValues::Fill(const std::vector<CAxleData>& records, std::string chosenMaker, int chosenIndex)
{
    makers = Makers(records);
    ratios.clear();
    if (!records.empty()) {
        if (chosenMaker.empty())
            chosenMaker = records.front().m_Manufacturer;
        if (chosenIndex < 0)
            chosenIndex = records.front().m_NDriveAxles - 1;
    }
    // The list shows one entry for the spellings of a maker that differ only
    // in case, as the table's key does: every one of its records is listed,
    // or one typed in another case could be neither changed nor deleted.
    const std::string key = lowered(chosenMaker);
    for (const CAxleData& record : records)
        if (lowered(record.m_Manufacturer) == key && record.m_NDriveAxles == chosenIndex + 1)
            ratios.push_back(record.m_Ratio);
    maker = chosenMaker;
    // Still negative when the table is empty and the caller gave -1; the index then becomes 0,
    // single, so that driveIndex + 1 stays a usable axle count.
    driveIndex = std::max(chosenIndex, 0);
    makerIndex = -1;
    for (std::size_t i = 0; i < makers.size(); ++i)
        if (lowered(makers[i]) == key) {
            makerIndex = static_cast<int>(i);
            // The list's spelling replaces the caller's, so the delete question and key name the
            // maker as the list shows it.
            maker = makers[i];
            break;
        }
    ratioIndex = ratios.empty() ? -1 : 0;
}

double CAxleSelValues::Ratio() const
{
    return ratioIndex >= 0 && ratioIndex < static_cast<int>(ratios.size())
               ? ratios[static_cast<std::size_t>(ratioIndex)]
               : 0.0;
}

std::string CAxleSelValues::DeleteQuestion() const
{
    return FormatText(IDS_DELETE_AXLE_QUESTION, driveName(driveIndex), RatioText(Ratio()).c_str(),
                      maker.c_str());
}

EditorRefusal CAxleSelValues::Delete(CAxleDataFile& table)
{
    CAxleData key;
    key.m_Manufacturer = maker;
    key.m_NDriveAxles = driveIndex + 1;
    key.m_Ratio = Ratio();
    EditorRefusal refused = DeleteRefusal(table.DeleteAxle(key, true));
    // The index moves back only when the last row went: of three ratios, deleting row 2 gives
    // min(2, 1) = 1, deleting row 0 leaves 0, and deleting the sole row gives -1, none chosen. The
    // maker list stays as Fill built it.
    if (!refused.Refused() && ratioIndex >= 0) {
        ratios.erase(ratios.begin() + ratioIndex);
        ratioIndex = std::min(ratioIndex, static_cast<int>(ratios.size()) - 1);
    }
    return refused;
}

CAxleEdValues::CAxleEdValues(Mode mode, std::string maker, int driveIndex, double ratio)
    : mode(mode), maker(std::move(maker)), driveIndex(driveIndex), ratioText(FormatFieldNumber(ratio))
{
    // The parameter of the same name was moved from in the initializer list, so the key has to
    // copy the member.
    m_Key.m_Manufacturer = this->maker;
    m_Key.m_NDriveAxles = driveIndex + 1;
    m_Key.m_Ratio = ratio;
}

std::string CAxleEdValues::CheckMaker() const
{
    return IsBlankName(maker) ? LoadStringOrThrow(IDS_ENTER_MANUFACTURER) : std::string();
}

std::string CAxleEdValues::CheckRatio() const
{
    double ratio = 0.0;
    return CheckNumberField(ratioText, AXLE_ED_RATIO_LOW, AXLE_ED_RATIO_HIGH, ratio);
}

EditorRefusal CAxleEdValues::Accept(CAxleDataFile& table)
{
    // The maker comes first, so its prompt is the one shown when both fields are wrong. The table
    // is not called until both have passed.
    if (std::string prompt = CheckMaker(); !prompt.empty())
        return prompt;
    double ratio = 0.0;
    if (std::string prompt = CheckNumberField(ratioText, AXLE_ED_RATIO_LOW, AXLE_ED_RATIO_HIGH, ratio);
        !prompt.empty())
        return prompt;
    // The ratio as it was unless the user typed another: the shown text of a
    // ratio with more digits than the field keeps must not move the record.
    if (ratioText == FormatFieldNumber(m_Key.m_Ratio))
        ratio = m_Key.m_Ratio;
    CAxleData record;
    record.m_Manufacturer = maker;
    record.m_NDriveAxles = driveIndex + 1;
    record.m_Ratio = ratio;
    const std::string taken = FormatText(IDS_AXLE_EXISTS, driveName(driveIndex),
                                         CAxleSelValues::RatioText(ratio).c_str(), maker.c_str());
    if (mode == Mode::Add)
        return AddRefusal(table.AddAxle(record, true), taken);
    // m_Key finds the record as it was when the editor opened, and record carries the new values,
    // so maker, drive type and ratio can change together.
    return ModifyRefusal(table.ModifyAxle(m_Key, record, true), taken);
}
