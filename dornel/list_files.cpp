#include "dornel/list_files.h"

#include <limits>

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace office::dornel {
namespace {

class ListReader {
public:
    explicit ListReader(std::string_view path) : path_(path), items_(ItemReader::open(path)) {}

    template <typename Entry>
    void read(std::vector<Entry>& entries) {
        for (int remaining = count(); remaining > 0; --remaining) {
            Entry entry;
            read(entry);
            entries.push_back(std::move(entry));
        }
    }

    void read(ServiceContracts& contracts) {
        read(contracts.names);
        read(contracts.terms);
    }

    bool moreFollows() const { return !items_.onlyBlankLinesLeft(); }

private:
    void read(std::string& text) { text = items_.text(); }

    void read(Company& company) {
        for (std::string& value : company.values) read(value);
    }

    /// Anything but a count is refused: read as 0, it would pass a damaged file off as an empty list.
    int count() {
        const auto number = parseNumber(items_.text());
        if (!number || *number < 0) throw RuntimeError(ErrorCode::TypeMismatch, path_);
        if (*number > std::numeric_limits<Integer>::max()) throw RuntimeError(ErrorCode::Overflow, path_);
        return toInteger(*number);
    }

    std::string_view path_;
    ItemReader items_;
};

template <typename List>
Reading<List> readList(std::string_view path) {
    Reading<List> reading;
    reading.failure = failureOf([&] {
        ListReader reader(path);
        reader.read(reading.list);
        reading.moreFollows = reader.moreFollows();
    });
    return reading;
}

std::string printForm(const Names& names) {
    PrintWriter writer;
    writer.number(names.size());
    for (const std::string& name : names) writer.text(name);
    return writer.content();
}

}  // namespace

Reading<Companies> readCompanies(std::string_view path) {
    return readList<Companies>(path);
}

Reading<ServiceContracts> readServiceContracts() {
    return readList<ServiceContracts>(serviceContractFile);
}

Reading<Names> readSalespeople() {
    return readList<Names>(salespersonFile);
}

void writeCompanies(std::string_view path, const Companies& companies) {
    QuotedWriter writer;
    writer.number(companies.size()).endLine();
    for (const Company& company : companies) {
        for (const std::string& value : company.values) writer.text(value);
        writer.endLine();
    }
    replaceFile(path, writer.content());
}

void writeServiceContracts(const ServiceContracts& contracts) {
    replaceFile(serviceContractFile, printForm(contracts.names) + printForm(contracts.terms));
}

void writeSalespeople(const Names& salespeople) {
    replaceFile(salespersonFile, printForm(salespeople));
}

}  // namespace office::dornel
