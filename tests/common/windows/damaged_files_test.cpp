#include "common/startup_password.h"
#include "common/windows/help_window.h"
#include "platform/files/file_system.h"
#include "tests/support/damage.h"
#include "tests/support/windows/patient_user.h"

namespace office {
namespace {

using DamagedSharedFiles = WindowTest;

TEST_F(DamagedSharedFiles, Help) {
    office.addStartingData();
    withEachDamage("KS_HLP.RTF", [] {
        const PatientUser patientUser;
        frmHelp(Program::Kesta, ".\\KS_HLP.RTF/S02E02", 9000).showModal();
        printableHelp(helpText(Program::Kesta, ".\\KS_HLP.RTF/S01E01").plainText());
    });
}

TEST_F(DamagedSharedFiles, APasswordFileLetsNoOtherPasswordIn) {
    StartupPassword().set("GATE");
    withEachDamage(
        "C:\\STARTUP.PWD", [] { EXPECT_FALSE(StartupPassword().accepts("OTHER")); }, FileShape::Fixed);
}

}  // namespace
}  // namespace office
