/*
 * Stores a curve's points and spline coefficients in four arrays of equal length, copies them,
 * checks them and moves the points to and from a document stream. SetCapacity is the base of
 * construction, copying and reading: it empties the curve, zeroes the slots and sets the count to
 * the capacity, so the real count has to be set after it. The coefficients are not stored in the
 * stream, so after ReadStream they are zero until the spline is set up again.
 */
#include "model/power_curve.h"

#include "model/road_vehicle_limits.h"

#include "foundation/debug_output.h"
#include "foundation/storage_helper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <locale>
#include <sstream>

namespace {

double slotOrZero(const std::vector<double>& values, std::size_t i)
{
    // Callers can resize the public arrays, so a slot missing from a shorter one reads as 0 and
    // not past its end.
    return i < values.size() ? values[i] : 0.0;
}

void traceCopiedSlot(std::size_t i, double coeff1, double coeff2)
{
    // Leaves before any text is formatted, so copying stays cheap when tracing is off.
    if (!IsDebugOutputEnabled())
        return;
    std::ostringstream line;
    // Keeps a decimal point and no digit grouping in the trace, whatever the global locale is.
    line.imbue(std::locale::classic());
    line << "CPowerCurve::Copy  m_SplineCoeffs1[" << i << "] : " << coeff1 << ", m_SplineCoeffs2[" << i
         << "] : " << coeff2 << '\n';
    OutputDebugText(line.str());
}

} // namespace

CPowerCurve::CPowerCurve(int capacity)
{
    SetCapacity(capacity);
}

CPowerCurve::CPowerCurve(const CPowerCurve& other)
{
    Copy(other);
}

CPowerCurve& CPowerCurve::operator=(const CPowerCurve& other)
{
    Copy(other);
    return *this;
}

CPowerCurve::~CPowerCurve()
{
    Clear();
}

void CPowerCurve::Clear()
{
    m_X.clear();
    m_Y.clear();
    m_SplineCoeffs1.clear();
    m_SplineCoeffs2.clear();
    m_Count = 0;
    m_Capacity = 0;
}

void CPowerCurve::SetCapacity(int capacity)
{
    assert(capacity >= 0 && capacity <= 255 && "a curve has at most 255 slots");
    Clear();
    if (capacity <= 0)
        return;
    // With asserts compiled out, 300 becomes 255, the most a byte holds, and a negative capacity
    // has already left an empty curve.
    const auto n = static_cast<std::size_t>(capacity > 255 ? 255 : capacity);
    m_X.assign(n, 0.0);
    m_Y.assign(n, 0.0);
    m_SplineCoeffs1.assign(n, 0.0);
    m_SplineCoeffs2.assign(n, 0.0);
    m_Count = static_cast<std::uint8_t>(n);
    m_Capacity = static_cast<std::uint8_t>(n);
}

void CPowerCurve::Copy(const CPowerCurve& other)
{
    // SetCapacity would wipe the source before it is read, so a self-copy only writes the trace.
    if (&other == this) {
        for (std::size_t i = 0; i < m_Capacity; ++i)
            traceCopiedSlot(i, m_SplineCoeffs1[i], m_SplineCoeffs2[i]);
        return;
    }
    SetCapacity(other.m_Capacity);
    // Must follow SetCapacity, which sets the count to the full capacity.
    m_Count = other.m_Count < m_Capacity ? other.m_Count : m_Capacity;
    for (std::size_t i = 0; i < m_Capacity; ++i) {
        m_X[i] = slotOrZero(other.m_X, i);
        m_Y[i] = slotOrZero(other.m_Y, i);
        m_SplineCoeffs1[i] = slotOrZero(other.m_SplineCoeffs1, i);
        m_SplineCoeffs2[i] = slotOrZero(other.m_SplineCoeffs2, i);
        traceCopiedSlot(i, m_SplineCoeffs1[i], m_SplineCoeffs2[i]);
    }
}

bool CPowerCurve::IsRunnable() const
{
    // The comparisons below are written as negated conditions so that a NaN, which fails every
    // ordered comparison, is rejected too.
    const std::size_t n = m_Count;
    if (n < 2 || m_X.size() < n || m_Y.size() < n || !(m_X[0] > 0.0))
        return false;
    // Equal neighbours are refused as well, since an interval of width 0 would be divided by in a
    // spline.
    for (std::size_t i = 1; i < n; ++i) {
        if (!(m_X[i] > m_X[i - 1]))
            return false;
    }
    // Points no engine or loss curve has (a damaged exponent) would pass
    // every step above and overflow in the first calculation.
    for (std::size_t i = 0; i < n; ++i) {
        // x needs no lower limit here, because the checks above have it rising from above 0.
        if (!(m_X[i] <= road_vehicle::MOST_ENGINE_SPEED) ||
            !IsWithin(m_Y[i], -road_vehicle::MOST_CURVE_VALUE, road_vehicle::MOST_CURVE_VALUE))
            return false;
    }
    const auto finite = [](double value) { return std::isfinite(value); };
    // Covers every slot, not only the counted ones; zeros from a spline not yet set up pass.
    return std::all_of(m_SplineCoeffs1.begin(), m_SplineCoeffs1.end(), finite) &&
           std::all_of(m_SplineCoeffs2.begin(), m_SplineCoeffs2.end(), finite);
}

double CPowerCurve::GetMaxX() const
{
    if (m_X.empty())
        return 0.0;
    double largest = m_X[0];
    // Searches all counted points because x need not be sorted in a curve that IsRunnable has not
    // checked.
    const std::size_t n = m_Count < m_X.size() ? m_Count : m_X.size();
    for (std::size_t i = 1; i < n; ++i) {
        if (m_X[i] > largest)
            largest = m_X[i];
    }
    return largest;
}

HRESULT CPowerCurve::WriteStream(CStorageHelper& stream) const
{
    HRESULT hr = stream.WriteByte(m_Capacity);
    if (Succeeded(hr))
        hr = stream.WriteByte(m_Count);
    // The count, not the capacity, sets how many values follow, with all y before all x;
    // ReadStream relies on the same order.
    const std::size_t n = m_Count;
    for (std::size_t i = 0; i < n && Succeeded(hr); ++i)
        hr = stream.WriteDouble(slotOrZero(m_Y, i));
    for (std::size_t i = 0; i < n && Succeeded(hr); ++i)
        hr = stream.WriteDouble(slotOrZero(m_X, i));
    return hr;
}

HRESULT CPowerCurve::ReadStream(CStorageHelper& stream)
{
    Clear();
    std::uint8_t capacity = 0;
    HRESULT hr = stream.ReadByte(capacity);
    // The slots are made even when the capacity could not be read (then none).
    SetCapacity(capacity);
    if (Failed(hr))
        return hr;
    std::uint8_t count = 0;
    hr = stream.ReadByte(count);
    if (Failed(hr))
        return hr;
    if (count > m_Capacity) {
        // SetCapacity left the count at the capacity, so it is cleared here. A capacity of 17 with
        // a count of 20 ends this way, with 17 zeroed slots.
        m_Count = 0;
        return STG_E_DOCFILECORRUPT;
    }
    // From here the count is within the capacity, so the loops can index the arrays directly.
    // After a failed read the count stays set, so the result code has to be checked before the
    // points are used.
    m_Count = count;
    for (std::size_t i = 0; i < count && Succeeded(hr); ++i)
        hr = stream.ReadDouble(m_Y[i]);
    for (std::size_t i = 0; i < count && Succeeded(hr); ++i)
        hr = stream.ReadDouble(m_X[i]);
    return hr;
}
