/*
 * Holds an application's choices between the model and its dialog, with height, width and gross
 * weight in display units. Set copies the model; Select or KeepUnlisted must follow, since they
 * fill the trailer limits or tractor state that Set leaves alone. Choosing another application or
 * tractor type rebuilds a CAerodynamics from the held values and takes its drag estimate, and
 * TakeAeroOptions brings such an object's choices back. Get finally writes everything to the
 * model.
 */
#include "dialogs/values/applic_values.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "dialogs/values/unlisted_note.h"
#include "foundation/string_table.h"
#include "model/aerodynamics.h"
#include "model/application.h"
#include "model/vehicle_constants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace {

// Vehicle pictures by application code: conventional tractor (or the truck
// itself) with no trailer, one, two or more; then the cab-over tractor alike.
// 0 where the application's trailers never lead.
// clang-format off
constexpr std::array<std::array<int, 6>, APPLICATION_COUNT> kPictures = {{
    {119, 0, 0, 0, 0, 0},         {251, 0, 0, 252, 0, 0},       {253, 0, 0, 0, 0, 0},
    {130, 213, 0, 0, 0, 0},       {218, 0, 0, 0, 0, 0},         {254, 0, 0, 0, 0, 0},
    {0, 256, 0, 261, 255, 0},     {135, 220, 0, 0, 0, 0},       {263, 134, 211, 261, 249, 250},
    {263, 137, 267, 261, 247, 266}, {263, 139, 227, 261, 244, 245}, {0, 140, 0, 0, 246, 0},
    {133, 0, 0, 0, 0, 0},         {117, 0, 0, 0, 0, 0},         {116, 0, 0, 0, 0, 0},
    {132, 0, 0, 0, 0, 0},         {263, 129, 271, 261, 240, 270}, {121, 0, 0, 0, 0, 0},
    {126, 0, 0, 0, 0, 0},         {263, 259, 260, 261, 257, 258}, {136, 0, 0, 0, 0, 0},
    {123, 0, 0, 0, 0, 0},         {120, 0, 0, 0, 0, 0},         {124, 0, 0, 0, 0, 0},
    {114, 0, 0, 0, 0, 0},         {128, 0, 0, 0, 0, 0},         {122, 0, 0, 0, 0, 0},
    {118, 0, 0, 0, 0, 0},         {127, 0, 0, 0, 0, 0},         {117, 0, 0, 0, 0, 0},
}};
// clang-format on

constexpr std::uint8_t kNotApplicable = 255;

// The applications whose vehicle is a straight truck drawn as a cab-over:
// no tractor add-ons behind the cab.
bool isStraightTruck(int code)
{
    return code == 0 || code == 7 || code == 13 || code == 17 || code == 18 || code == 29;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for accented letters.
std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rounds to six significant digits by writing the number as text and reading it back, so
// 4.11479999 becomes 4.1148. This drops the noise left by the unit conversion.
double sixDigits(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

} // namespace

CApplicValues::CApplicValues(const CUnitSettings& units) : units(units) {}

// Copies without consulting the catalogue, so an application's own figures survive even where they
// differ from the catalogue's defaults.
void CApplicValues::Set(const CApplication& application, int axles)
{
    vehicleKind = application.m_VehicleKind;
    code = application.m_AppCode;
    category = application.GetCategory();
    vehicleType = application.m_VehicleType;
    userDrag = application.m_UserDrag;
    dragCoefficient = application.m_DragCoefficient;
    trailerType = application.m_TrailerType;
    surface = application.m_Surface;
    trailerGap = application.m_TrailerGap;
    load = application.m_Load;
    trailers = application.m_TrailerCount;
    top = application.m_Top;
    sides = application.m_Sides;
    aeroPackage = application.m_AeroPackage;
    height = application.GetHeight(units.GetLengthFactor());
    grossWeight = application.GetGrossWeight(units.GetWeightFactor());
    width = application.GetWidth(units.GetInchToMeterFactor());
    axleCount = axles;
    // What a selection takes from the catalogue; kept for an application
    // that has no entry there.
    maxTrailers = application.m_TrailersApply;
    loadApplies = application.m_LoadApplies != 0;
    sidesApply = application.m_SidesApply != 0;
    topApplies = application.m_TopApplies != 0;
    unlisted = false;
}

void CApplicValues::Get(CApplication& application) const
{
    application.m_VehicleKind = static_cast<std::uint8_t>(vehicleKind);
    application.m_AppCode = static_cast<std::uint8_t>(code);
    application.m_Category = static_cast<std::uint8_t>(category);
    application.m_VehicleType = static_cast<std::uint8_t>(vehicleType);
    application.m_TrailerType = static_cast<std::uint8_t>(trailerType);
    application.m_UserDrag = static_cast<std::uint8_t>(userDrag);
    application.m_DragCoefficient = dragCoefficient;
    application.m_TrailerGap = trailerGap;
    application.m_Surface = static_cast<std::uint8_t>(surface);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    // A surface outside the table leaves the roll factor already in the application untouched.
    if (surface >= 0 && surface < static_cast<int>(constants.m_SurfaceFactor.size()))
        application.m_SurfaceRollFactor = constants.m_SurfaceFactor[static_cast<std::size_t>(surface)];
    application.SetHeight(height, units.GetLengthFactor());
    application.SetGrossWeight(grossWeight, units.GetWeightFactor());
    application.SetWidth(width, units.GetInchToMeterFactor());
    application.m_Load = static_cast<std::uint8_t>(load);
    application.m_TrailerCount = static_cast<std::uint8_t>(trailers);
    application.m_TrailersApply = static_cast<std::uint8_t>(maxTrailers);
    application.m_Top = static_cast<std::uint8_t>(top);
    application.m_Sides = static_cast<std::uint8_t>(sides);
    application.m_AeroPackage = static_cast<std::uint8_t>(aeroPackage);
    application.m_LoadApplies = loadApplies;
    application.m_SidesApply = sidesApply;
    application.m_TopApplies = topApplies;
    // For a tractor the type written above is replaced by the tractor choice. tractorType must
    // therefore agree with vehicleType by now, which Select, KeepUnlisted and SetTractorType see
    // to.
    if (vehicleType == 0 || vehicleType == 1)
        application.m_VehicleType = tractorType == 1 ? 1 : 0;
}

// Kind 0 lists categories up to 7 except 3 and 4, kind 1 lists just those two, and another kind
// gives an empty list. Entries with a category above 7 appear in neither.
std::vector<std::pair<std::string, int>> CApplicValues::ApplicationList(int kind)
{
    std::vector<std::pair<std::string, int>> list;
    for (const APPLICATION_ENTRY* entry = GetApplicationCatalogue(); entry->code != APPLICATION_CATALOGUE_END;
         ++entry) {
        const bool bus = entry->category == 3 || entry->category == 4;
        const bool truck = entry->category <= 7 && !bus;
        if ((kind == 0 && truck) || (kind == 1 && bus)) {
            // The catalogue entry supplies only the code here; a temporary application turns it
            // into the name.
            CApplication named;
            named.m_AppCode = entry->code;
            list.emplace_back(named.GetApplicationName(), entry->code);
        }
    }
    // The order ignores case, and names that differ only in case stay in catalogue order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return lowered(a.first) < lowered(b.first); });
    return list;
}

// The code doubles as the index, so the catalogue has to stay sorted by code without gaps. Null
// means no application is selected or the code lies beyond the catalogue.
const APPLICATION_ENTRY* CApplicValues::Entry() const
{
    if (code < 0 || code >= APPLICATION_COUNT)
        return nullptr;
    return &GetApplicationCatalogue()[code];
}

// Keeps an application that the dialog's list does not offer. With a catalogue entry, selecting
// its own code again refreshes the limits and flags without replacing the held values; without
// one, only the tractor state is derived and the flags copied by Set stand.
void CApplicValues::KeepUnlisted()
{
    if (Entry()) {
        Select(code);
    } else {
        m_TractorRadiosActive = vehicleType == 0 || vehicleType == 1;
        tractorType = m_TractorRadiosActive ? vehicleType : 0;
    }
    // Has to come last, because Select clears the flag.
    unlisted = true;
}

std::string CApplicValues::UnlistedNote() const
{
    if (!unlisted)
        return {};
    CApplication named;
    named.m_AppCode = static_cast<std::uint8_t>(code);
    const std::string name = named.GetApplicationName();
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide. An application without a name is noted by its code.
    return ::UnlistedNote(name.empty() ? std::to_string(code) : name);
}

// Returns true only when the application really changes. Selecting the current one again refreshes
// the limits and flags but keeps what the user has entered; an index outside the catalogue sets
// the code and types to -1 and leaves the other values as they were.
bool CApplicValues::Select(int selected)
{
    unlisted = false;
    if (selected < 0 || selected >= APPLICATION_COUNT) {
        code = category = trailerType = vehicleType = -1;
        return false;
    }
    const APPLICATION_ENTRY& entry = GetApplicationCatalogue()[selected];
    const bool isNew = entry.code != code;
    if (isNew) {
        code = entry.code;
        category = entry.category;
        trailerType = entry.trailerType;
        vehicleType = entry.vehicleType;
        trailers = entry.trailersDefault;
        load = entry.load;
        sides = entry.sides;
        top = entry.top;
        aeroPackage = entry.aeroPackage;
        axleCount = entry.axles;
        // The greater height applies only if the default package is 2 and the entry gives a height
        // for it; otherwise the plain height is used.
        const bool roofAddOn = entry.aeroPackage == 2 && entry.heightFullPackage > 0.0;
        height = units.GetLengthFactor() * (roofAddOn ? entry.heightFullPackage : entry.height);
        width = units.GetInchToMeterFactor() * entry.width;
        grossWeight = units.GetWeightFactor() * entry.grossWeight;
        // The same 30 serves as the reference gap in FillAerodynamics.
        trailerGap = 30.0;
    }
    minTrailers = entry.trailersMin;
    maxTrailers = entry.trailersMax;
    // An entry marks a choice it does not have with 255, which switches off the matching flag.
    topApplies = entry.top != kNotApplicable;
    sidesApply = entry.sides != kNotApplicable;
    loadApplies = entry.load != kNotApplicable;
    optionsFlag = entry.tractorOptions == 1;
    tractorOptions = entry.aeroPackage != 0;
    m_TractorRadiosActive = vehicleType == 0 || vehicleType == 1;
    tractorType = m_TractorRadiosActive ? vehicleType : 0;
    // The estimate must wait until here, since it reads the trailer limits and the apply flags set
    // just above.
    if (isNew)
        EstimateDragCoefficient();
    return isNew;
}

// Moves vehicleType along with the choice, because the drag table is looked up by it, and then
// estimates again.
void CApplicValues::SetTractorType(int type)
{
    tractorType = type;
    vehicleType = type == 1 ? 1 : 0;
    EstimateDragCoefficient();
}

// Returns an empty text when the value is taken or unchanged, otherwise the prompt. An unchanged
// field leaves userDrag alone, so merely passing through it does not turn an estimate into a
// user's value.
std::string CApplicValues::EnterDragCoefficient(const std::string& text)
{
    const double typed = ParseLeadingNumber(text);
    // The field shows the held value rounded; leaving it as shown types nothing.
    if (typed == dragCoefficient || text == CAerodynamics::FormatCoefficient(dragCoefficient))
        return {};
    if (typed >= DRAG_COEFFICIENT_LOW && typed <= DRAG_COEFFICIENT_HIGH) {
        dragCoefficient = typed;
        userDrag = 1;
        return {};
    }
    return FormatText(IDS_DRAG_COEFFICIENT_RANGE, DRAG_COEFFICIENT_LOW, DRAG_COEFFICIENT_HIGH);
}

// Replaces the held coefficient and returns its display text; userDrag is not touched.
std::string CApplicValues::EstimateDragCoefficient()
{
    CAerodynamics aero;
    FillAerodynamics(aero);
    if (aero.HasChanged())
        aero.CalcDragCoefficient();
    const std::string text = aero.FormatDragCoefficient();
    dragCoefficient = aero.GetDragCoefficient();
    return text;
}

// Translates the held choices into the model's own codes and loads the part of the drag table that
// the application can use. TakeAeroOptions does the reverse, so the code mappings in the two must
// be changed together.
void CApplicValues::FillAerodynamics(CAerodynamics& aero) const
{
    aero.SetCabStyle((vehicleType == 1 || isStraightTruck(code)) ? 1 : 0);
    if (aeroPackage >= 0 && aeroPackage < AERO_COLUMNS) {
        const int options = AERO_COLUMN_CODES[aeroPackage];
        // The bits are those of the tractor picture key: 176 = 128 + 32 + 16 means roof 1 with
        // side skirts and extenders. Bit 128 wins over 64 if both are set.
        aero.SetRoof((options & 128) ? 1 : (options & 64) ? 2 : 0);
        aero.SetCabExtenders((options & 16) ? 1 : 0);
        aero.SetSideSkirts((options & 32) ? 1 : 0);
    }
    if (trailers >= 0 && trailers <= 3)
        aero.SetTrailerCount(trailers);
    aero.SetGap(trailerGap);
    aero.SetRefGap(30.0);
    aero.SetGapFactor(1.0 / 600.0);
    // Top values 1 and 2 trade places in the model's codes, and a choice that does not apply
    // becomes 0.
    aero.SetTopCode(!topApplies ? 0 : top == 1 ? 2 : top == 2 ? 1 : 0);
    aero.SetSidesCode((sidesApply && (sides == 1 || sides == 2)) ? sides : 0);
    aero.SetLoadCode((loadApplies && load == 0) ? 1 : 0);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const auto app = static_cast<std::uint8_t>(code);
    const auto vehicle = static_cast<std::uint8_t>(vehicleType);
    const auto trailer = static_cast<std::uint8_t>(trailerType);
    // Application 1 has no trailer or add-on table: it uses two fixed coefficients, which differ
    // only in the last lookup argument.
    if (code == 1) {
        aero.SetFixedMode(1);
        aero.SetUseOptions(0);
        aero.SetDragTableValue(0, 0, constants.GetDragCoefficient(app, vehicle, trailer, 0, 0, 0));
        aero.SetDragTableValue(1, 0, constants.GetDragCoefficient(app, vehicle, trailer, 0, 0, 1));
    } else {
        aero.SetFixedMode(0);
        aero.SetUseOptions(1);
        // Only rows within the application's trailer limits are filled, and limits beyond the
        // table are skipped rather than written outside it.
        for (int i = minTrailers; i <= maxTrailers; ++i) {
            if (i < 0 || i >= AERO_TRAILER_ROWS)
                continue;
            for (int j = 0; j < AERO_COLUMNS; ++j)
                aero.SetDragTableValue(i, j,
                                       constants.GetDragCoefficient(app, vehicle, trailer,
                                                                    static_cast<std::uint8_t>(i),
                                                                    static_cast<std::uint8_t>(j), 0));
        }
    }
}

// Accepting the options drops a coefficient typed by the user in favour of the calculated one,
// which is worked out afresh only if the object reports a change.
void CApplicValues::TakeAeroOptions(CAerodynamics& aero)
{
    userDrag = 0;
    aeroPackage = aero.GetOptionColumn();
    if (aero.HasChanged())
        aero.CalcDragCoefficient();
    dragCoefficient = aero.GetDragCoefficient();
    trailers = aero.GetTrailerCount();
    trailerGap = aero.GetGap();
    // Undoes the exchange of 1 and 2 made in FillAerodynamics.
    top = aero.GetTopCode() == 2 ? 1 : aero.GetTopCode() == 1 ? 2 : 0;
    sides = (aero.GetSidesCode() == 1 || aero.GetSidesCode() == 2) ? aero.GetSidesCode() : 0;
    load = aero.GetLoadCode() == 0 ? 1 : 0;
    // Without a catalogue entry there is no height to choose from, so the held one stays.
    if (const APPLICATION_ENTRY* entry = Entry()) {
        const bool roofAddOn = aero.GetRoof() != 0 && entry->heightFullPackage > 0.0;
        height = sixDigits(units.GetLengthFactor() * (roofAddOn ? entry->heightFullPackage : entry->height));
    }
}

// One open choice is enough. The code must be tested too, because a failed Select leaves the
// previous application's flags and limits standing.
bool CApplicValues::OptionsEnabled() const
{
    return code >= 0 &&
           (optionsFlag || minTrailers != maxTrailers || topApplies || sidesApply || loadApplies);
}

bool CApplicValues::StraightTruckLimit() const
{
    return isStraightTruck(code);
}

bool CApplicValues::TrailersNeeded() const
{
    return code != 3 && code != 17;
}

double CApplicValues::MaxGap() const
{
    return code == 1 ? 30.0 : 120.0;
}

int CApplicValues::PictureId() const
{
    if (code < 0 || code >= APPLICATION_COUNT)
        return 0;
    const auto& row = kPictures[static_cast<std::size_t>(code)];
    // Application 1 is drawn by its load, not by trailers: load 1 gives picture 251, any other
    // 252.
    if (code == 1)
        return load == 1 ? row[0] : row[3];
    // Two or more trailers share a column, and vehicle type 1 uses the second half of the row.
    // Code 8 with three trailers and type 1 gives column 2 + 3 = 5, picture 250.
    const int column = std::clamp(trailers, 0, 2) + (vehicleType == 1 ? 3 : 0);
    return row[static_cast<std::size_t>(column)];
}
