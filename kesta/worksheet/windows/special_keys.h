#pragma once

#include "platform/forms/keys.h"

namespace office::kesta {

/// The keys that work all over the deal desk, for the end of every key-down handler: Ctrl+F1 hands the deal to the list
/// editor, Alt+= opens the recap and Ctrl+Alt+= the configuration. Other keys with Shift, Ctrl or Alt are cancelled.
void SpecialKeys(Key& key);

}  // namespace office::kesta
