#pragma once

namespace office::kesta {

class frmKesta;

/// Fills both deal screens' pickers from the list files. A damaged file is reported once, and the entries before the
/// damage are offered.
void loadLists(frmKesta& desk);

}  // namespace office::kesta
