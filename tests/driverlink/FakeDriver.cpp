// A driver library for the binding's tests, made from the list of exports. GetNumCards answers
// FAKE_CARD_COUNT, so that a test sees which library was bound; every other export answers
// NotSupported. A build that defines an export's name as another name lacks that export. With
// FAKE_DEVICE_ID, QueryCardInfo answers that identifier for each card: cards that the driver lists
// but whose registers cannot be read.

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

#ifdef FAKE_DEVICE_ID
#undef QueryCardInfo
extern "C" __attribute__((visibility("default"))) int32_t QueryCardInfo(int32_t card, uint32_t* deviceId,
                                                                        int32_t, int32_t, int32_t) {
    if (card < 0 || card >= FAKE_CARD_COUNT)
        return hwlink::NoSuchCard;
    if (!deviceId)
        return hwlink::BadArgument;
    *deviceId = FAKE_DEVICE_ID;
    return hwlink::Success;
}
#endif
