#pragma once

#include "base/Http.h"

class Clock;

// Made by the network module, the only part of the program that links the
// network libraries, so that they are loaded with the first fetch rather
// than at every start.
// The module's one entry point: a fetcher that gives up when no byte came
// for the timeout, as the clock counts it; owned by the caller, the clock
// outliving it.
using CreateNetworkHttp = Http *(int timeoutMilliseconds, const Clock *clock);
inline constexpr char kCreateNetworkHttpSymbol[] = "ondrevoCreateNetworkHttp";
