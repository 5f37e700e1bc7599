#pragma once

#include "veq/records/windows/record_window.h"

namespace office::veq {

/// Gives the items of the record window's Reports menu their handlers.
void connectReportCommands(frmRec& records);

}  // namespace office::veq
