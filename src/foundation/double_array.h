#pragma once
// A growable array of doubles that stores itself in an archive: a 16-bit count
// then each value as an 8-byte double. New elements are always 0.0. Indexes
// given to ElementAt are not checked; stored arrays hold fewer than 65536 values.
#include "foundation/archive.h"

#include <memory>

class CDoubleArray : public CSerializable {
public:
    CDoubleArray() = default;
    CDoubleArray(const CDoubleArray& other);
    CDoubleArray& operator=(const CDoubleArray& other);
    ~CDoubleArray() override = default;

    const char* ClassName() const override { return "CDoubleArray"; }
    void Serialize(CArchive& ar) override;
    static std::unique_ptr<CSerializable> CreateObject();

    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nMaxSize; }
    const double* GetData() const { return m_pData.get(); }

    // Resizes to n; growBy other than -1 sets the growth step first.
    void SetSize(int n, int growBy = -1);
    void RemoveAll() { SetSize(0); }
    double& ElementAt(int i) { return m_pData[static_cast<std::size_t>(i)]; }
    double ElementAt(int i) const { return m_pData[static_cast<std::size_t>(i)]; }
    double& operator[](int i) { return ElementAt(i); }
    double operator[](int i) const { return ElementAt(i); }
    void SetAtGrow(int i, double value);
    int Add(double value);

private:
    std::unique_ptr<double[]> m_pData;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};

// Makes CDoubleArray known to archives by name (done once at start-up).
void RegisterDoubleArrayClass();
