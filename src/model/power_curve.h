#pragma once
// A small x/y table with a fixed number of slots: the power curve of an engine
// rating (x r/min, y hp, 17 slots), the engine K-factor curve, the accessory and
// transmission loss curves. It also carries the natural-spline coefficients of
// its points, so a curve set up once with SetupSpline (foundation/numeric.h,
// over m_X and m_Y, into m_SplineCoeffs1 and m_SplineCoeffs2) can be evaluated
// many times. It knows nothing of what its axes mean.
//
// Invariants: the four arrays always hold exactly m_Capacity slots, m_Count is
// at most m_Capacity, and slots beyond the counted points are 0 unless a caller
// filled them. Callers read and write the slots and the count directly.
#include "foundation/hresult.h"

#include <cstdint>
#include <vector>

class CStorageHelper;

class CPowerCurve {
public:
    CPowerCurve() = default;
    // A curve of capacity slots (0..255), all zero, that reports capacity points
    // until its owner sets the count.
    explicit CPowerCurve(int capacity);
    CPowerCurve(const CPowerCurve& other);
    CPowerCurve& operator=(const CPowerCurve& other);
    virtual ~CPowerCurve();

    // No slots, count 0.
    void Clear();
    // Clear, then capacity zeroed slots (0..255); the count becomes the capacity.
    void SetCapacity(int capacity);
    // A deep copy of every slot (not only the counted points) and of both
    // coefficient arrays; traces each slot's coefficients to the debug output.
    void Copy(const CPowerCurve& other);

    // Whether the look-ups can run on the counted points: at least two, their
    // x above 0 and strictly rising, and the spline set up over them (if it
    // is) finite. A curve read from a damaged document (its points zeroed,
    // out of order or so far out of range that the spline overflows) is not
    // one.
    bool IsRunnable() const;

    // The largest x among the counted points, starting from x[0] (so a count of
    // 0 or 1 gives x[0]); 0 for a curve without slots.
    double GetMaxX() const;

    // The curve's fragment of a document stream: capacity and count bytes, then
    // the counted y values and the counted x values as doubles. Each returns the
    // first failing storage code, else a non-negative one. A stored count above
    // the stored capacity marks a damaged stream: ReadStream then keeps the
    // capacity, reads no points and returns STG_E_DOCFILECORRUPT.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& stream) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& stream);

    std::vector<double> m_X;
    std::vector<double> m_Y;
    std::vector<double> m_SplineCoeffs1; // second derivatives of the spline
    std::vector<double> m_SplineCoeffs2; // interval widths x[i+1] - x[i]
    std::uint8_t m_Count = 0;
    std::uint8_t m_Capacity = 0;
};
