#include "kesta/tabs/verbiage.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace office::kesta {
namespace {

/// The first line always counts, even when it is blank.
int linesInUse(const VerbiageSet& set) {
    int count = verbiageLineCount;
    while (count > 1 && isBlank(set.lines[count - 1])) --count;
    return count;
}

}  // namespace

Verbiage readVerbiage() {
    ItemReader file = ItemReader::open(verbiageFile);
    Verbiage sets;
    try {
        for (VerbiageSet& set : sets) {
            file.read(set.title);
            for (std::string& line : set.lines) file.read(line);
        }
    } catch (const RuntimeError& error) {
        if (!error.is(ErrorCode::InputPastEnd)) throw;
    }
    return sets;
}

void writeVerbiage(const Verbiage& sets) {
    QuotedWriter file;
    for (const VerbiageSet& set : sets) {
        file.text(set.title);
        for (const std::string& line : set.lines) file.text(line);
        file.endLine();
    }
    replaceFile(verbiageFile, file.content());
}

bool insertVerbiage(const VerbiageSet& set, ExtrasTable& rows, int firstRow) {
    const int count = linesInUse(set);
    if (firstRow + count - 1 > addOnRowCount) return false;
    for (int line = 0; line < count; ++line) rows[firstRow + line].Desc = set.lines[line];
    return true;
}

}  // namespace office::kesta
