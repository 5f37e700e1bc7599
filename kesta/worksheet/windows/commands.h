#pragma once

namespace office::kesta {

class frmKesta;

/// Gives the worksheet's menu items their commands.
void connectCommands(frmKesta& desk);

}  // namespace office::kesta
