#pragma once
// Who shows a configuration's component statuses (the main window's component
// marks: blank for 0, a check mark for 1, a cross for 2). The shell implements
// it and hands it to the configuration it shows; copies of a configuration and
// the reading of a document do not drive it.
#include <cstdint>

class CConfigStatusObserver {
public:
    virtual ~CConfigStatusObserver() = default;
    // Component 0..6 (application, engine, transmission, driveline, tires,
    // axles, accessories) now has this status.
    virtual void SetComponentMark(int component, std::int32_t status) = 0;
};
