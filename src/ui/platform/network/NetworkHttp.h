#pragma once

#include "base/Http.h"

// Made by the network module, the only part of the program that links the
// network libraries, so that they are loaded with the first fetch rather
// than at every start.
// The module's one entry point: a fetcher that gives up after the timeout,
// owned by the caller.
using CreateNetworkHttp = Http *(int timeoutMilliseconds);
inline constexpr char kCreateNetworkHttpSymbol[] = "ondrevoCreateNetworkHttp";
