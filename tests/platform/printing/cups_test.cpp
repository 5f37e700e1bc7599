#include <arpa/inet.h>
#include <cups/cups.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/printing/printout.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

int freeLoopbackPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

/// A real print server on loopback, run from the office's folder "cups". Its printers are a backend that stores each
/// job as QUEUE.NUMBER in that folder.
class PrintServer : public testing::Test {
protected:
    void SetUp() override {
        const std::string address = "127.0.0.1:" + std::to_string(freeLoopbackPort());
        layOutFolder();
        configure(address);
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (folder_ + "/cupsd.conf").c_str(), "-s",
                  (folder_ + "/cups-files.conf").c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        cupsSetServer(address.c_str());
        ASSERT_TRUE(eventually([] { return availablePrinters().size() > 1; })) << "cupsd did not start";
    }

    void TearDown() override {
        cupsSetServer(getenv("CUPS_SERVER"));
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    static std::string received(const std::string& name) {
        const std::string path = "C:\\cups\\" + name;
        return eventually([&] { return ExistFile(path); }) ? readFile(path) : "nothing arrived";
    }

private:
    static void write(const std::string& name, const std::string& content) {
        replaceFile("C:\\cups\\" + name, content);
    }

    void layOutFolder() const {
        for (const char* name : {"backend", "spool", "cache", "state"}) fs::create_directories(folder_ + "/" + name);
        fs::create_directory_symlink("/usr/lib/cups/daemon", folder_ + "/daemon");
        write("backend\\store", R"(#!/bin/sh
job="$CUPS_SERVERROOT/$PRINTER.$1"
echo "$CONTENT_TYPE $5" > "$job.options"
cat ${6:+"$6"} > "$job.part" && mv "$job.part" "$job"
)");
        fs::permissions(folder_ + "/backend/store", fs::perms::owner_all);
    }

    void configure(const std::string& address) const {
        write("cupsd.conf", "Listen " + address + R"(
Browsing No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)");
        write("cups-files.conf", replaceAll(R"(ServerRoot @
ServerBin @
RequestRoot @/spool
TempDir @/spool
CacheDir @/cache
StateDir @/state
AccessLog @/access.log
ErrorLog @/error.log
PageLog @/page.log
Printcap @/printcap
)",
                                            "@", folder_));
        write("printers.conf", R"(<Printer backroom>
DeviceURI store:/
State Idle
Accepting No
</Printer>
<DefaultPrinter desk>
DeviceURI store:/
State Idle
Accepting Yes
</DefaultPrinter>
)");
    }

    ScratchOffice office_;
    std::string folder_ = office_.root() + "/cups";
    pid_t server_ = 0;
};

TEST_F(PrintServer, AQueueGetsEachPageAsAJobOfExactlyItsBytes) {
    EXPECT_THAT(availablePrinters(), ElementsAre(Port::queue("desk"), Port::queue("backroom"), Port::printFolder()));

    const std::string card = "\x1b\x33\x01 Ren\xe9\0e\r\n\f\r\n"s;
    const std::string longPage(300'000, 'x');
    Printout printout(parallelPort());
    printout.send(card);
    printout.send("");
    printout.send(longPage);
    EXPECT_EQ(received("desk.1"), card);
    EXPECT_THAT(received("desk.1.options"), HasSubstr("application/vnd.cups-raw"));
    EXPECT_TRUE(received("desk.2") == longPage);

    printDocument(defaultPrinter(), {.text = "Ren\xe9\r\n"});
    EXPECT_EQ(received("desk.3"), "Ren\xc3\xa9\r\n");
    EXPECT_THAT(received("desk.3.options"), AllOf(HasSubstr("text/plain"), HasSubstr("cpi=10")));

    for (const char* refusing : {"backroom", "unknown"})
        EXPECT_TRUE(raises(ErrorCode::DeviceFailure, [&] { Printout(Port::queue(refusing)).send("page"); }));
}

}  // namespace
}  // namespace office
