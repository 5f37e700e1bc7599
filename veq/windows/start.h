#pragma once

namespace office::veq {

/// Prepares the inventory and the settings, asks for the password where they call for it, and shows the record window.
void Main();

}  // namespace office::veq
