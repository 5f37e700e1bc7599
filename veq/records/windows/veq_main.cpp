#include "veq/records/windows/veq_main.h"

namespace office::veq {

VeqMain& veqMain() {
    static VeqMain state;
    return state;
}

}  // namespace office::veq
