#include "platform/printing/printout.h"

#include <fcntl.h>

#include "platform/files/descriptor.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/printing/column_writer.h"
#include "platform/printing/queues.h"
#include "platform/runtime/date.h"
#include "platform/runtime/encoding.h"

namespace office {
namespace {

void appendTo(std::string_view path, std::string_view bytes) {
    // A printer that is unplugged has no device file, and an ordinary file must not take its place.
    const bool isDevice = nativePath(path).starts_with("/dev/");
    const Descriptor file(path, O_WRONLY | O_APPEND | O_NOCTTY | (isDevice ? 0 : O_CREAT));
    file.write(bytes);
    file.flushToDisk();
}

/// Creates today's next file, such as "2024-03-15-0002.TXT". Other machines may be taking numbers at the same time.
std::string newPrintFolderFile() {
    makeFolder(printFolderPath);
    const std::string day = formatDate(today(), "yyyy-mm-dd-");
    for (std::size_t number = listFiles(printFolderPath, day + "*").size() + 1;; ++number) {
        std::string path = joinPath(printFolderPath, day + Format(number, "0000") + ".TXT");
        const auto failure = failureOf([&] { const Descriptor created(path, O_WRONLY | O_CREAT | O_EXCL); });
        if (!failure) return path;
        if (!failure->is(ErrorCode::FileAlreadyExists)) throw RuntimeError(*failure);
    }
}

/// The printing protocol numbers its qualities 3, 4 and 5.
std::string qualityOption(PrintQuality quality) {
    constexpr int draft = 3;
    return std::to_string(draft + static_cast<int>(quality));
}

}  // namespace

void Printout::send(std::string_view bytes) {
    if (bytes.empty()) return;
    switch (port_.kind) {
        case Port::Kind::PrintFolder: sendToPrintFolder(bytes); break;
        case Port::Kind::Queue: submitJob(port_.name, JobFormat::Raw, bytes); break;
        case Port::Kind::File: appendTo(port_.name, bytes); break;
    }
}

void Printout::sendToPrintFolder(std::string_view bytes) {
    if (!folderFile_.empty()) return appendTo(folderFile_, bytes);

    const std::string path = newPrintFolderFile();
    if (const auto failure = failureOf([&] { appendTo(path, bytes); })) {
        failureOf([&] { deleteFile(path); });
        throw RuntimeError(*failure);
    }
    folderFile_ = path;
}

void printDocument(const Port& printer, const PrinterDocument& document) {
    if (document.text.empty()) return;
    switch (printer.kind) {
        case Port::Kind::PrintFolder: Printout(printer).send(document.text); break;
        case Port::Kind::File: Printout(printer).send(document.text + formFeed); break;
        case Port::Kind::Queue:
            submitJob(printer.name, JobFormat::Text, toUtf8(document.text),
                      "cpi=" + std::to_string(document.charactersPerInch) +
                          " print-quality=" + qualityOption(document.quality));
            break;
    }
}

}  // namespace office
