#include "dornel/list_files.h"

#include <limits>

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "platform/files/paths.h"

namespace office::dornel {
namespace {

class ListReader {
public:
    ListReader(std::string_view path, std::string content) : path_(path), items_(std::move(content), path) {}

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
    bool stoppedAtDamage() const { return stoppedAtDamage_; }

private:
    void read(std::string& text) { text = items_.text(); }

    /// Read item by item, a line with a value missing would give each later company its neighbour's values. Only a
    /// file that ends where a company would begin is merely short of its count; a line cut off, even inside a quoted
    /// value, is a company that could not be read.
    void read(Company& company) {
        const std::size_t start = items_.position();
        for (std::string& value : company.values) {
            const bool first = &value == &company.values.front();
            if (!first && (items_.atLineStart() || items_.atEnd())) refuseLine(start);
            if (first && items_.atEnd()) {
                read(value);
            } else if (failureOf([&] { read(value); })) {
                refuseLine(start);
            }
        }
        if (!items_.atLineStart() && !items_.atEnd()) refuseLine(start);
    }

    [[noreturn]] void refuseLine(std::size_t start) {
        stoppedAtDamage_ = true;
        throw RuntimeError(static_cast<int>(ErrorCode::InputPastEnd),
                           "Line " + std::to_string(items_.lineAt(start)) + " of " + fileNameOf(path_) +
                               " does not hold the " + std::to_string(Company::valueCount) + " values of a company.");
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
    bool stoppedAtDamage_ = false;
};

std::string printForm(const Names& names) {
    PrintWriter writer;
    writer.number(names.size());
    for (const std::string& name : names) writer.text(name);
    return writer.content();
}

template <typename List>
Reading<List> readFromFile(std::string_view path) {
    std::string content;
    if (const auto failure = failureOf([&] { content = readFile(path); })) return {.failure = failure};
    return readContent<List>(path, std::move(content));
}

}  // namespace

template <typename List>
Reading<List> readContent(std::string_view path, std::string content) {
    Reading<List> reading;
    ListReader reader(path, std::move(content));
    reading.failure = failureOf([&] {
        reader.read(reading.list);
        reading.moreFollows = reader.moreFollows();
    });
    reading.restLeftOut = reader.stoppedAtDamage();
    return reading;
}

template Reading<Companies> readContent(std::string_view, std::string);
template Reading<ServiceContracts> readContent(std::string_view, std::string);
template Reading<Names> readContent(std::string_view, std::string);

Reading<Companies> readCompanies(std::string_view path) {
    return readFromFile<Companies>(path);
}

Reading<ServiceContracts> readServiceContracts() {
    return readFromFile<ServiceContracts>(serviceContractFile);
}

Reading<Names> readSalespeople() {
    return readFromFile<Names>(salespersonFile);
}

std::string contentOf(const Companies& companies) {
    QuotedWriter writer;
    writer.number(companies.size()).endLine();
    for (const Company& company : companies) {
        for (const std::string& value : company.values) writer.text(value);
        writer.endLine();
    }
    return writer.content();
}

std::string contentOf(const ServiceContracts& contracts) {
    return printForm(contracts.names) + printForm(contracts.terms);
}

std::string contentOf(const Names& salespeople) {
    return printForm(salespeople);
}

void writeCompanies(std::string_view path, const Companies& companies) {
    replaceFile(path, contentOf(companies));
}

void writeServiceContracts(const ServiceContracts& contracts) {
    replaceFile(serviceContractFile, contentOf(contracts));
}

void writeSalespeople(const Names& salespeople) {
    replaceFile(salespersonFile, contentOf(salespeople));
}

std::string menuNameWithoutCode(std::string_view menuName) {
    return before(menuName, "-");
}

bool isSameMenuName(std::string_view menuName, std::string_view other) {
    return trimRight(menuNameWithoutCode(menuName)) == trimRight(menuNameWithoutCode(other));
}

}  // namespace office::dornel
