// Lists the cards that the stand-in serves, as a program linked against it sees them at start:
// "cards N", then the device identifier of each card in hexadecimal, one a line.

#include "driverlink/HwLink.h"

#include <cstdio>

int main() {
    const int32_t count = GetNumCards();
    std::printf("cards %d\n", count);
    for (int32_t card = 0; card < count; ++card) {
        uint32_t deviceId = 0;
        QueryCardInfo(card, &deviceId, 0, 0, 0);
        std::printf("%04X\n", deviceId);
    }
    return 0;
}
