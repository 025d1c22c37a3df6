#pragma once
// Types shared by the radio panel and the drawn jumpers.

#include "ui/base/Object.h"

#include <functional>

namespace setupctrls {

// Where the top side of a jumper's horizontal drawing faces on screen.
enum class TOrientationType { otUp, otDown, otLeft, otRight };

// Where the cap of a three-pin jumper sits, left and right as in the horizontal drawing.
enum class TJumperState { jsOpen, jsLeft, jsRight };

// Fired with the two-pin jumper that a radio panel selected as Sender.
using TRadioPanelChangeEvent = std::function<void(ui::TObject* Sender)>;

} // namespace setupctrls
