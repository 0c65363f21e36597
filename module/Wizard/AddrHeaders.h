#pragma once

#include "Wizard/FieldMap.h"

// Maps the address-book fields that are still free by the headers that web portals and mobile phones write.
void MatchAddrSynonyms(CFieldMap& map, std::span<const std::string> headers);
