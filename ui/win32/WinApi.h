#pragma once
// The Windows API as the backend includes it. The layer's own message and key numbers
// (ui/base/Messages.h) and colour functions (ui/base/ColorValue.h) have the names of the API's
// macros, so they are read first, before the macros would rewrite them; and the API's MessageBox
// macro would rename the core service's method of that name.

#include "ui/base/ColorValue.h"
#include "ui/base/Messages.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef MessageBox
