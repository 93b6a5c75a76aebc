#pragma once
// Whether the library still has work in flight: asynchronous requests the
// stack has not completed, and whatever else a layer above reports (a
// binding in the middle of a table walk). Scripts and tests wait on it.

#include <functional>

// True while the part that registered it has work in flight.
using VnBusyProbe = std::function<bool()>;

// Registers a probe; the returned id removes it again.
int AddBusyProbe(VnBusyProbe probe);
void RemoveBusyProbe(int id);

// True while the stack has pending requests or any probe reports work.
bool IsSnmpActivityPending();
