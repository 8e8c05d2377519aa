#pragma once
// A full disk for a scope: every write of a file saved through a temporary
// file fails with ENOSPC until the scope ends, however it ends.
#include "foundation/atomic_file.h"

#include <cerrno>

class CFullDisk {
public:
    CFullDisk() { ArmTempFileWriteFault(1, ENOSPC, WriteFaultSpan::ThatAndEveryLater); }
    ~CFullDisk() { ArmTempFileWriteFault(0, 0); }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;
};
