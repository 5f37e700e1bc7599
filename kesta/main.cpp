#include "kesta/worksheet/windows/worksheet.h"
#include "platform/files/paths.h"
#include "platform/system/process.h"

int main(int argc, char* argv[]) {
    return office::runProgram("KESTA", [&] {
        office::enterProgramFolder();
        office::kesta::Main(office::commandLineText(argc, argv));
    });
}
