#include "dornel/hand_over.h"

#include "platform/runtime/text.h"
#include "platform/system/process.h"

namespace office::dornel {

HandOver HandOver::fromCommandLine(std::string_view commandLine) {
    return {.Stock = trimRight(before(commandLine, "/")), .DlrName = after(commandLine, "/")};
}

void HandOver::restartDealDesk() const {
    if (Stock.empty()) return;
    // Without the "|" the deal desk would go straight on to its forms menu.
    startProgram(".\\KESTA.EXE", (Stock == "NONE" ? "" : Stock) + "|");
}

}  // namespace office::dornel
