#include "platform/printing/queues.h"

#include <cups/cups.h>

#include <cerrno>

#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/system/late_library.h"

namespace office {
namespace {

const LateLibrary& cupsLibrary() {
    static const LateLibrary library("libcups.so.2", "the CUPS printing system");
    return library;
}

#define CUPS(name) cupsLibrary().function<decltype(name)>(#name)

int addQueueName(void* list, unsigned /*flags*/, cups_dest_t* queue) {
    auto& names = *static_cast<std::vector<std::string>*>(list);
    // An instance is only a saved set of options for a queue that is listed itself.
    if (!queue->instance) names.insert(queue->is_default ? names.begin() : names.end(), fromUtf8(queue->name));
    return 1;
}

RuntimeError lastCupsError(std::string_view queue) {
    const char* reason = CUPS(cupsLastErrorString)();
    return RuntimeError(ErrorCode::DeviceFailure,
                        "printer " + std::string(queue) + " (" + fromUtf8(reason ? reason : "no answer") + ")");
}

/// Answers the job's number, or 0.
int createJob(const char* queue, const std::string& options) {
    cups_option_t* parsed = nullptr;
    const int count = CUPS(cupsParseOptions)(options.c_str(), 0, &parsed);
    const int job = CUPS(cupsCreateJob)(CUPS_HTTP_DEFAULT, queue, program_invocation_short_name, count, parsed);
    CUPS(cupsFreeOptions)(count, parsed);
    return job;
}

bool sendDocument(const char* queue, int job, JobFormat format, std::string_view bytes) {
    const char* type = format == JobFormat::Raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_TEXT;
    constexpr int isLastDocument = 1;
    if (CUPS(cupsStartDocument)(CUPS_HTTP_DEFAULT, queue, job, nullptr, type, isLastDocument) != HTTP_STATUS_CONTINUE)
        return false;
    const auto written = CUPS(cupsWriteRequestData)(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size());
    const auto finished = CUPS(cupsFinishDocument)(CUPS_HTTP_DEFAULT, queue);
    return written == HTTP_STATUS_CONTINUE && finished <= IPP_STATUS_OK_CONFLICTING;
}

}  // namespace

std::vector<std::string> queueNames() {
    std::vector<std::string> names;
    if (!cupsLibrary().installed()) return names;
    // Only queues that were set up: searching the network for more would hold up every printout.
    constexpr int timeLimitMs = 1000;
    CUPS(cupsEnumDests)(CUPS_DEST_FLAGS_NONE, timeLimitMs, nullptr, 0, CUPS_PRINTER_DISCOVERED, addQueueName, &names);
    return names;
}

void submitJob(std::string_view queue, JobFormat format, std::string_view bytes, const std::string& options) {
    const std::string name = toUtf8(queue);
    const int job = createJob(name.c_str(), options);
    if (job == 0) throw lastCupsError(queue);
    if (sendDocument(name.c_str(), job, format, bytes)) return;

    const RuntimeError failure = lastCupsError(queue);
    CUPS(cupsCancelJob)(name.c_str(), job);
    throw RuntimeError(failure);
}

}  // namespace office
