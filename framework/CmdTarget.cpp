/*
 * Dispatches a message by searching the chain of message maps in order.
 */
#include "CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

bool CCmdTarget::RouteMessage(UINT message, CMessageCall& call)
{
    for (const CMessageMap* map = GetMessageMap(); map; map = map->base)
    {
        for (const CMessageEntry& entry : map->entries)
        {
            const bool isFromSender = call.id >= entry.firstId && call.id <= entry.lastId;
            // A handler's false ends the search too: no later entry or base map is tried.
            if (entry.message == message && entry.code == call.code && isFromSender)
                return entry.handle(*this, call);
        }
    }
    return false;
}
