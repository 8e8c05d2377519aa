/*
 * Keeps a block of doubles whose capacity can exceed its size. Copying, Add, SetAtGrow and loading
 * all resize through SetSize, which reuses the block while the new size fits and otherwise moves
 * the values to a larger one, so pointers and references to elements do not survive such growth.
 */
#include "foundation/double_array.h"

#include <algorithm>

CDoubleArray::CDoubleArray(const CDoubleArray& other) : CSerializable(other)
{
    *this = other;
}

CDoubleArray& CDoubleArray::operator=(const CDoubleArray& other)
{
    if (this == &other)
        return *this;
    m_nGrowBy = other.m_nGrowBy;
    SetSize(other.m_nSize);
    std::copy_n(other.m_pData.get(), other.m_nSize, m_pData.get());
    return *this;
}

void CDoubleArray::SetSize(int n, int growBy)
{
    if (growBy != -1)
        m_nGrowBy = growBy;
    // Zero or a negative size frees the block and its capacity, but the growth step stays.
    if (n <= 0) {
        m_pData.reset();
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (!m_pData) {
        m_pData = std::make_unique<double[]>(static_cast<std::size_t>(n));
        m_nSize = m_nMaxSize = n;
        return;
    }
    if (n > m_nMaxSize) {
        // With size and capacity 10 and a step of 5, asking for 11 allocates 15; with the default
        // step of 0 it allocates 11, so every further Add copies the array.
        const int capacity = std::max(n, m_nMaxSize + m_nGrowBy);
        auto block = std::make_unique<double[]>(static_cast<std::size_t>(capacity));
        std::copy_n(m_pData.get(), m_nSize, block.get());
        m_pData = std::move(block);
        m_nMaxSize = capacity;
        m_nSize = n;
        return;
    }
    // Shrinking leaves old values in the block, so slots taken back into use are cleared here.
    if (n > m_nSize)
        std::fill(m_pData.get() + m_nSize, m_pData.get() + n, 0.0);
    m_nSize = n;
}

void CDoubleArray::SetAtGrow(int i, double value)
{
    if (i >= m_nSize)
        SetSize(i + 1);
    m_pData[static_cast<std::size_t>(i)] = value;
}

int CDoubleArray::Add(double value)
{
    const int index = m_nSize;
    SetAtGrow(index, value);
    return index;
}

void CDoubleArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteUInt16(static_cast<std::uint16_t>(m_nSize));
        for (int i = 0; i < m_nSize; ++i)
            ar.WriteDouble(m_pData[static_cast<std::size_t>(i)]);
        return;
    }
    const int count = ar.ReadUInt16();
    // A count the archive cannot hold is refused before anything is allocated.
    if (static_cast<std::size_t>(count) * 8 > ar.Remaining())
        throw CArchiveException("read past the end of the archive");
    SetSize(count);
    for (int i = 0; i < count; ++i)
        m_pData[static_cast<std::size_t>(i)] = ar.ReadDouble();
}

std::unique_ptr<CSerializable> CDoubleArray::CreateObject()
{
    return std::make_unique<CDoubleArray>();
}

void RegisterDoubleArrayClass()
{
    CClassRegistry::Register("CDoubleArray", 0, &CDoubleArray::CreateObject);
}
