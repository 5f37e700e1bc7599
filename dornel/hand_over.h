#pragma once

#include <string>
#include <string_view>

namespace office::dornel {

/// What the deal desk tells the editor before it closes itself, as in "..\DEALS\1234.W/SMITH MOTORS".
struct HandOver {
    static HandOver fromCommandLine(std::string_view commandLine);

    /// Starts the deal desk again on the same deal; with an empty `Stock` it starts nothing.
    void restartDealDesk() const;

    std::string Stock;  ///< The open deal's file, or "NONE" for a blank worksheet.
    std::string DlrName;
};

}  // namespace office::dornel
