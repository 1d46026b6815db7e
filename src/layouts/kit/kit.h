// The theme kit: everything that a layout is built from.
#pragma once

#include "layouts/kit/basics.h"
#include "layouts/kit/controls.h"
#include "layouts/kit/panels.h"
