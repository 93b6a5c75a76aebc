#pragma once
// Shift states of the kit as Qt keyboard modifiers, for keys the kit sends
// (tests, scripts) or matches (window shortcuts).

#include "platform/Control.h"

Qt::KeyboardModifiers ModifiersOf(TShiftState shift);
