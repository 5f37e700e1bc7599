// set-password: sets the start-up password of the office that it is installed in.

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "common/startup_password.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"

namespace {

using namespace office;

std::string readLine() {
    std::string line;
    std::getline(std::cin, line);
    if (line.ends_with('\r')) line.pop_back();
    return fromUtf8(line);
}

std::string askWithoutEcho(const char* prompt) {
    termios usual{};
    tcgetattr(STDIN_FILENO, &usual);
    termios silent = usual;
    silent.c_lflag &= ~ECHO;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    std::cerr << prompt;
    std::string answer = readLine();
    tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    std::cerr << '\n';
    return answer;
}

/// A person types the password twice; a script pipes in one line.
std::string newPassword() {
    if (!isatty(STDIN_FILENO)) return readLine();
    std::string password = askWithoutEcho("New start-up password for Veq and Orvlog: ");
    if (askWithoutEcho("Type it again: ") != password)
        throw RuntimeError(ErrorCode::InvalidArgument, "the two entries differ");
    return password;
}

}  // namespace

int main(int argc, char** /*argv*/) {
    if (argc > 1) {
        std::cerr << "usage: set-password\nAsks for the start-up password of Veq and Orvlog and stores its hash.\n";
        return EXIT_FAILURE;
    }
    const auto failure = failureOf([] {
        // Unlike the four programs, this one lies in the office folder itself.
        enterProgramFolder();
        StartupPassword(".").set(newPassword());
    });
    if (failure) {
        std::cerr << "The password was not changed. " << toUtf8(failure->description()) << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "The start-up password is set.\n";
    return EXIT_SUCCESS;
}
