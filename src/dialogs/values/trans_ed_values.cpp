/*
 * Runs the add, modify and view editor for one transmission record, from table to text fields and
 * back. Open fills counts, ratios and torque, from the selected record or from starting values,
 * and show turns them into texts. While the user edits, the two Leave methods resize the ratio
 * lists. Accept calls Check, which moves the parsed texts into the members only when all of them
 * pass, then tests the ratio order and, unless viewing, writes through a copy, so a refused write
 * leaves the held transmission unchanged. Torque is held in lb-ft.
 */
#include "dialogs/values/trans_ed_values.h"

#include "datafiles/transmission_data.h"
#include "datafiles/transmission_data_file.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"
#include "foundation/current_user.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"
#include "model/transmission_tables.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <strings.h>

namespace {

// A gear count as the exchange reads it: a whole number within low..high.
std::string checkCount(const std::string& text, int low, int high, int& count)
{
    // A value such as 5.5 gets the integer message before the range is looked at; count is written
    // only on success.
    const std::optional<double> number = ParseFieldNumber(text);
    if (!number || *number != std::floor(*number))
        return LoadStringOrThrow(IDS_FIELD_ENTER_INTEGER);
    if (*number < low || *number > high)
        return FormatText(IDS_FIELD_NUMBER_RANGE, std::to_string(low).c_str(), std::to_string(high).c_str());
    count = static_cast<int>(*number);
    return {};
}

// The ratio a field shows, or held when its text is not a number.
double ratioOf(const std::string& text, double held)
{
    return ParseFieldNumber(text).value_or(held);
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // The lengths are compared first because strncasecmp looks at a.size() characters only and
    // would match a longer name that starts with a.
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// What the user is told when the table holds a transmission of the record's
// key (maker and model in any letter case, forward gears) already.
std::string keyTaken(const CTransmissionData& record)
{
    return FormatText(IDS_TRANSMISSION_EXISTS, record.m_Manufacturer.c_str(), record.m_Model.c_str(),
                      record.m_NForwardGears);
}

// "... not in descending " + "order; ratio number <n> is ...": only the
// second text is a format. The first, whose built-in text has no conversion,
// is put in as it stands, so that a translation of it cannot read arguments.
std::string notDescending(unsigned which, int ratio)
{
    return LoadStringOrThrow(which) + FormatText(IDS_RATIO_FIRST_INCORRECT, ratio);
}

} // namespace

// Add drops the selection passed in, so that the browser's current record, its eCoast flag
// included, cannot reach the new one through storeInto.
CTransEdValues::CTransEdValues(TransEdMode mode, const CUnitSettings& units, TRANS_ED_SELECTION selection)
    : m_Mode(mode), m_Units(units), m_Selection(std::move(selection))
{
    m_Forward.fill(0.5);
    m_Reverse.fill(0.5);
    if (m_Mode == TransEdMode::Add)
        m_Selection = {};
}

std::string CTransEdValues::Open(const CTransmissionTables* tables)
{
    std::string prompt;
    if (m_Mode == TransEdMode::Add) {
        // Equal ratios of 1.0 are only a start: Accept asks for strictly descending ones, so they
        // must be changed before the record can be added.
        m_ForwardCount = 9;
        m_ReverseCount = 2;
        m_Forward.fill(1.0);
        m_Reverse.fill(1.0);
    } else {
        // The load is given only the tables, so what identifies the record has to be in the
        // transmission beforehand.
        m_Transmission.SetManufacturer(m_Selection.manufacturer);
        m_Transmission.SetModel(m_Selection.model);
        m_Transmission.SetForwardGearCount(static_cast<std::uint8_t>(m_Selection.gears));
        m_Transmission.SetConverterNumber(static_cast<std::uint16_t>(m_Selection.converterNumber));
        m_Transmission.SetECoast(m_Selection.eCoast ? 1 : 0);
        m_Transmission.SetECoastOn(0);
        m_ForwardCount = m_Selection.gears;
        // An automatic whose gear modes or converter cannot be had is still
        // shown: the editor needs only the record itself.
        const int loaded = tables ? m_Transmission.LoadFromDataFiles(*tables) : -1;
        // Without tables the result is -1 and the prompt is returned, while the names and the
        // values held so far are still shown.
        if (loaded != 0 && loaded != -4 && loaded != -5) {
            prompt = LoadStringOrThrow(IDS_TRANSMISSION_READ_ERROR);
        } else {
            m_ReverseCount = m_Transmission.GetReverseGearCount();
            m_TorqueNotApplicable = m_Transmission.IsAutomatic();
            if (!m_TorqueNotApplicable)
                m_TorqueLimit = m_Transmission.GetTorqueLimit();
            for (int i = 0; i < MAX_FORWARD_GEARS; ++i)
                m_Forward[static_cast<std::size_t>(i)] =
                    i < m_ForwardCount
                        ? m_Transmission.GetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(i))
                        : 1.0;
            for (int i = 0; i < MAX_REVERSE_GEARS; ++i)
                m_Reverse[static_cast<std::size_t>(i)] =
                    i < m_ReverseCount
                        ? m_Transmission.GetGearDataRatio(Direction::Reverse, static_cast<std::uint8_t>(i))
                        : 1.0;
        }
        texts.manufacturer = m_Selection.manufacturer;
        texts.model = m_Selection.model;
    }
    show();
    return prompt;
}

void CTransEdValues::show()
{
    texts.forwardCount = std::to_string(m_ForwardCount);
    texts.reverseCount = std::to_string(m_ReverseCount);
    for (std::size_t i = 0; i < m_Forward.size(); ++i)
        texts.forward[i] = FormatFieldNumber(m_Forward[i]);
    for (std::size_t i = 0; i < m_Reverse.size(); ++i)
        texts.reverse[i] = FormatFieldNumber(m_Reverse[i]);
    texts.torque = m_TorqueNotApplicable ? LoadStringOrThrow(IDS_NOT_APPLICABLE)
                                         : FormatFieldNumber(m_TorqueLimit * m_Units.GetTorqueFactor());
    // storeInto compares the field with this text to see whether the torque was typed over.
    m_ShownTorque = texts.torque;
}

std::string CTransEdValues::LeaveForwardCount()
{
    return leaveCount(texts.forwardCount, m_ForwardCount, 1, MAX_FORWARD_GEARS, IDS_FORWARD_COUNT_RANGE,
                      true);
}

// Leaving the field allows 0 reverse gears, as the forward one allows 1 or 2; Check later asks for
// at least 1 and 3.
std::string CTransEdValues::LeaveReverseCount()
{
    return leaveCount(texts.reverseCount, m_ReverseCount, 0, MAX_REVERSE_GEARS, IDS_REVERSE_COUNT_RANGE,
                      false);
}

// Applies a typed count to one of the two ratio lists. Growing gives the new gears the last one's
// ratio, shrinking blanks the dropped fields, and a count out of range puts the old number back
// and returns the prompt. Going from 9 to 11 copies the ratio at index 8 into indexes 9 and 10.
std::string CTransEdValues::leaveCount(std::string& text, int& count, int low, int high, unsigned prompt,
                                       bool forward)
{
    const int old = count;
    const double typed = std::fabs(ParseLeadingNumber(text));
    // A number above high becomes high + 1 without a cast, since converting a double too large for
    // int is undefined; the range test then refuses it. Below that the cast cuts off a fraction,
    // so 9.7 counts as 9.
    const int wanted = typed > high ? high + 1 : static_cast<int>(typed);
    if (wanted < low || wanted > high) {
        text = std::to_string(old);
        return LoadStringOrThrow(prompt);
    }
    const std::span<std::string> fields =
        forward ? std::span<std::string>(texts.forward) : std::span<std::string>(texts.reverse);
    const std::span<double> ratios = forward ? std::span<double>(m_Forward) : std::span<double>(m_Reverse);
    if (wanted > old) {
        // A count grown from none has no ratio to copy: the first forward
        // ratio is the nearest sensible start.
        const double copied = old > 0 ? ratioOf(fields[static_cast<std::size_t>(old - 1)],
                                                ratios[static_cast<std::size_t>(old - 1)])
                                      : ratioOf(texts.forward[0], m_Forward[0]);
        for (int i = old; i < wanted; ++i) {
            ratios[static_cast<std::size_t>(i)] = copied;
            fields[static_cast<std::size_t>(i)] = FormatFieldNumber(copied);
        }
    } else {
        // Only the texts go; the numbers in ratios stay until the count grows again and overwrites
        // them.
        for (int i = wanted; i < old; ++i)
            fields[static_cast<std::size_t>(i)].clear();
    }
    count = wanted;
    text = std::to_string(wanted);
    return {};
}

// Checks the fields in turn and returns the first refusal with its field and, for a ratio, its
// index. Results go to locals that start as copies of the held ratios, so slots past the count
// keep their values and a refusal changes no member.
TRANS_ED_PROMPT CTransEdValues::Check()
{
    int forward = 0;
    int reverse = 0;
    std::string maker;
    std::string model;
    std::array<double, MAX_FORWARD_GEARS> forwardRatios = m_Forward;
    std::array<double, MAX_REVERSE_GEARS> reverseRatios = m_Reverse;
    double torque = 0.0;
    std::string prompt = checkCount(texts.forwardCount, 3, MAX_FORWARD_GEARS, forward);
    if (!prompt.empty())
        return {prompt, TransEdField::ForwardCount};
    if (prompt = CheckTextField(texts.manufacturer, TRANS_ED_MAKER_LENGTH, maker); !prompt.empty())
        return {prompt, TransEdField::Manufacturer};
    if (prompt = CheckTextField(texts.model, TRANS_ED_MODEL_LENGTH, model); !prompt.empty())
        return {prompt, TransEdField::Model};
    if (prompt = checkCount(texts.reverseCount, 1, MAX_REVERSE_GEARS, reverse); !prompt.empty())
        return {prompt, TransEdField::ReverseCount};
    for (int i = 0; i < forward; ++i) {
        const auto at = static_cast<std::size_t>(i);
        prompt =
            CheckNumberField(texts.forward[at], TRANS_ED_RATIO_LOW, TRANS_ED_RATIO_HIGH, forwardRatios[at]);
        if (!prompt.empty())
            return {prompt, TransEdField::Forward, i};
    }
    for (int i = 0; i < reverse; ++i) {
        const auto at = static_cast<std::size_t>(i);
        prompt =
            CheckNumberField(texts.reverse[at], TRANS_ED_RATIO_LOW, TRANS_ED_RATIO_HIGH, reverseRatios[at]);
        if (!prompt.empty())
            return {prompt, TransEdField::Reverse, i};
    }
    // The limits are in lb-ft and are scaled to the unit of the field. When torque does not apply,
    // the checked value stays 0 and storeInto does not write it.
    if (!m_TorqueNotApplicable) {
        const double factor = m_Units.GetTorqueFactor();
        prompt = CheckNumberField(texts.torque, TRANS_ED_TORQUE_LOW * factor, TRANS_ED_TORQUE_HIGH * factor,
                                  torque);
        if (!prompt.empty())
            return {prompt, TransEdField::Torque};
    }
    // Blanks are no name either: the record would be listed under none.
    if (IsBlankName(maker))
        return {LoadStringOrThrow(IDS_NO_MANUFACTURER), TransEdField::Manufacturer};
    if (IsBlankName(model))
        return {LoadStringOrThrow(IDS_NO_MODEL), TransEdField::Model};
    // Nothing below can refuse, so the members change together.
    m_ForwardCount = forward;
    m_ReverseCount = reverse;
    m_Forward = forwardRatios;
    m_Reverse = reverseRatios;
    m_CheckedTorque = torque;
    return {};
}

TRANS_ED_PROMPT CTransEdValues::Accept(CTransmissionDataFile& table, const std::vector<std::string>& makers,
                                       AccessLevel accessLevel)
{
    TRANS_ED_PROMPT prompt = Check();
    if (prompt.Refused())
        return prompt;
    if (m_Mode == TransEdMode::Add) {
        for (const std::string& maker : makers) {
            if (!sameIgnoringCase(maker, texts.manufacturer))
                continue;
            // The listed spelling replaces the typed one, so "abc" joins an existing "ABC" instead
            // of starting a second maker.
            texts.manufacturer = maker;
            // The scan ends at the first nonzero result of GetRecord. Gear counts are not
            // compared, so the same maker and model text is refused here even with another number
            // of gears.
            CTransmissionData record;
            for (int i = 0; table.GetRecord(record, i) == 0; ++i)
                if (record.m_Manufacturer == maker && record.m_Model == texts.model)
                    return {LoadStringOrThrow(IDS_TRANSMISSION_MODEL_EXISTS), TransEdField::Model};
            break;
        }
    }
    // Equal neighbours are refused too: with 10, 7, 7 the loop stops at i = 2, names ratio 3 in
    // the message and returns index 2.
    for (int i = 1; i < m_ForwardCount; ++i)
        if (m_Forward[static_cast<std::size_t>(i)] >= m_Forward[static_cast<std::size_t>(i - 1)])
            return {notDescending(IDS_FORWARD_NOT_DESCENDING, i + 1), TransEdField::Forward, i};
    for (int i = 1; i < m_ReverseCount; ++i)
        if (m_Reverse[static_cast<std::size_t>(i)] >= m_Reverse[static_cast<std::size_t>(i - 1)])
            return {notDescending(IDS_REVERSE_NOT_DESCENDING, i + 1), TransEdField::Reverse, i};
    if (m_Mode == TransEdMode::View)
        return {};

    CTransmission edited = m_Transmission;
    storeInto(edited);
    CTransmissionData record;
    if (m_Mode == TransEdMode::Add) {
        edited.SetSales(CCurrentUser::OpensDataEditors(accessLevel) ? 0 : 1);
        edited.ToTransmissionData(record);
        prompt.text = AddRefusal(table.AddTransmission(record, true), keyTaken(record));
    } else {
        // The key comes from the selection as opened, so the record is still found when the user
        // changed its maker, model or gear count.
        CTransmissionData key;
        key.m_Manufacturer = m_Selection.manufacturer;
        key.m_NForwardGears = m_Selection.gears;
        key.m_Model = m_Selection.model;
        edited.ToTransmissionData(record);
        prompt.text = ModifyRefusal(table.ModifyTransmission(key, record, true), keyTaken(record));
        m_KeyChanged = texts.manufacturer != m_Selection.manufacturer || texts.model != m_Selection.model ||
                       m_ForwardCount != m_Selection.gears;
    }
    if (!prompt.Refused())
        m_Transmission = edited;
    return prompt;
}

// Needs a passed Check first, whose counts, ratios and m_CheckedTorque it writes; the names come
// straight from the texts.
void CTransEdValues::storeInto(CTransmission& transmission) const
{
    // A torque the user left alone keeps its stored lb-ft; a typed one is
    // taken to the nearest whole lb-ft, so that a value shown in Nm and typed
    // back comes home.
    const double factor = m_Units.GetTorqueFactor();
    // With about 1.356 Nm per lb-ft, a stored 1650 lb-ft is about 2237 Nm; 2237 typed in divides
    // back to just under 1650 and rounds to it.
    const long torque =
        texts.torque == m_ShownTorque ? std::lround(m_TorqueLimit) : std::lround(m_CheckedTorque / factor);
    if (!m_TorqueNotApplicable)
        transmission.SetTorqueLimit(static_cast<std::uint16_t>(torque));
    transmission.SetManufacturer(texts.manufacturer);
    transmission.SetModel(texts.model);
    transmission.SetAutomatic(false);
    transmission.SetECoast(m_Selection.eCoast ? 1 : 0);
    transmission.SetECoastOn(0);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(m_ForwardCount));
    transmission.SetReverseGearCount(static_cast<std::uint8_t>(m_ReverseCount));
    for (int i = 0; i < m_ForwardCount; ++i)
        transmission.SetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(i),
                                      m_Forward[static_cast<std::size_t>(i)]);
    for (int i = 0; i < m_ReverseCount; ++i)
        transmission.SetGearDataRatio(Direction::Reverse, static_cast<std::uint8_t>(i),
                                      m_Reverse[static_cast<std::size_t>(i)]);
    // Comes last, when counts and ratios are in place; the editor has no field for efficiencies.
    transmission.SetDefaultEfficiencies();
}
