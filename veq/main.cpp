#include "platform/files/paths.h"
#include "platform/forms/application.h"
#include "veq/windows/start.h"

int main() {
    return office::runProgram("Veq", [] {
        office::enterProgramFolder();
        office::veq::Main();
    });
}
