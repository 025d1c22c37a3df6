// A driver library for the binding's tests, made from the list of exports. GetNumCards answers
// FAKE_CARD_COUNT, so that a test sees which library was bound; every other export answers
// NotSupported. A build that defines an export's name as another name lacks that export.

#include "driverlink/HwLink.h"

#include <string_view>

// The parameters are named in the list for the declarations; a fake has no use for them.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define HWLINK_EXPORT(name, parameters)                                                                      \
    int32_t name parameters {                                                                                \
        return std::string_view(#name) == "GetNumCards" ? FAKE_CARD_COUNT : hwlink::NotSupported;            \
    }
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT
