#pragma once

// The import wizards from their first window to their last. Each returns whether the user went through to the end.

bool RunAddressImport();
// Asks first which program wrote the file.
bool RunExternalAddressImport();
bool RunDataImport(const char* kind, char flag);
