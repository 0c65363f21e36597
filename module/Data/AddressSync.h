#pragma once

#include <cstdint>

// The keys of this installation's row in the table sync_info. The department's also goes to the server.
struct SyncKeys
{
    int32_t sc_seqno = 0;
    int64_t mi_seqno = 0;
    int64_t cg_seqno = 0;
};

extern SyncKeys g_SyncKeys;

// Asks the server for what has changed since the last complete sync, runs its statements on the local book and records
// the outcome. A sync that fails is silent, and the next one makes up for it. Call it within a CAddrLibraryScope.
void SyncAddressInfo();
