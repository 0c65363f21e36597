#pragma once

// Gives the library the module's look: the skins of the message, progress and toast boxes and of the dialogs, the
// boxes' sizes and title, and the skinned scroll bars. Needs module/res in the resource module, but no GDI+.
void RegisterSkins();
