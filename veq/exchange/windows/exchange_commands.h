#pragma once

#include "veq/records/windows/record_window.h"

namespace office::veq {

/// Gives the record window's File menu its export, import and web commands.
void connectExchangeCommands(frmRec& window);

}  // namespace office::veq
