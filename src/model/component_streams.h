#pragma once
// A configuration's part of a configuration document: the "Status" stream
// and the order of the component streams.
#include "foundation/hresult.h"

class CConfig;
class CStorageHelper;
struct CConfigTables;

// Documents above version 1.6 hold the driveline's status and stream.
bool IsVersionAbove16(int major, int minor);

// "Status" (seven status bytes in the order application, transmission,
// engine, tires, axles, accessories, driveline), then the stream of every
// component whose status is not 0, in the order application, axles,
// accessories, engine, tires, transmission, driveline. E_FAIL when
// "Status" cannot be created; otherwise the first failure, which ends the
// writing.
[[nodiscard]] HRESULT WriteConfigStreams(const CConfig& config, CStorageHelper& storage);
// Reads what WriteConfigStreams writes, for a document of version
// major.minor; documents of 1.6 and older hold six status bytes and no
// driveline, whose status then stays. A version above the newest this
// program knows is TORVANE_E_NEWERVERSION, with nothing read. E_FAIL without
// "Status"; otherwise the first failure, which ends the reading (a partly
// read configuration is the caller's to drop). A damaged document is
// STG_E_DOCFILECORRUPT: a component whose status is not 0 without its stream
// (but the driveline of a 1.6 document), or stored values the engine cannot
// run on. After a whole read the engine's splines are set up (status 2 when
// that fails) and the engine and transmission check runs with a refreshing
// rebuild. The status observer is not told.
[[nodiscard]] HRESULT ReadConfigStreams(CConfig& config, CStorageHelper& storage, int major, int minor,
                                        const CConfigTables& tables);
