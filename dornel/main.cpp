#include "dornel/windows/editor_window.h"
#include "platform/system/process.h"

int main(int argc, char** argv) {
    using namespace office;
    return runProgram("Dornel", [&] { theWindow<dornel::frmDornel>(commandLineText(argc, argv)).show(); });
}
