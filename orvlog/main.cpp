#include "common/program.h"
#include "orvlog/records/windows/start_up.h"
#include "platform/files/paths.h"
#include "platform/forms/application.h"

int main() {
    using namespace office;
    return runProgram(programName(Program::Orvlog), [] {
        enterProgramFolder();
        orvlog::Main();
    });
}
