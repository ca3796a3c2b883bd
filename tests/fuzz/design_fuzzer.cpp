#include <cstdint>

#include "data/config/design_check.h"
#include "platform/device/log.h"

/// A design file in the update folder may hold anything. Start-up reads it, then checks it: neither may crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ironlane;
    Log::setPrinting(false);
    ConfigsManager tables;
    tables.loadAll({reinterpret_cast<const char*>(data), size});
    for (const DesignFault& fault : findDesignFaults(tables)) Log::error("{}", fault.describe());
    Log::takeErrors();
    return 0;
}
