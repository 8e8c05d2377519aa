// A component stream that is there but cannot be read is a failure, not a
// missing stream: the document has lost the component's values.
#include "model/accessories.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/tires.h"

#include "model/components/component_streams.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// A storage whose element of that name is a stream damaged in the file, or a
// storage instead of a stream.
CStorageHelper& Unreadable(CStorageHelper& storage, const std::string& name, bool damaged)
{
    if (damaged) {
        auto element = CStorageElement::NewStream();
        element->m_Damaged = true;
        auto root = CStorageElement::NewStorage();
        root->m_Children.emplace_back(name, element);
        storage.SetInterface(root);
    } else {
        storage.SetInterface(CStorageElement::NewStorage());
        storage.CreateSubStorage(name);
    }
    return storage;
}

template <class Component> void ExpectReadFault(const std::string& name)
{
    for (bool damaged : {true, false}) {
        CStorageHelper storage;
        Component component;
        EXPECT_EQ(component.ReadStream(Unreadable(storage, name, damaged), 0x0107), STG_E_READFAULT)
            << name << (damaged ? ", damaged" : ", a storage");
    }
}

TEST(ComponentStreams, ThereButUnreadableIsAReadFault)
{
    ExpectReadFault<CApplication>("Application");
    ExpectReadFault<CTires>("Tires");
    ExpectReadFault<CAxles>("Axles");
    ExpectReadFault<CAccessories>("Accessories");
}

} // namespace TORVANE_UNITY_ID
} // namespace
