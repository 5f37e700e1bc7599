#include "kesta/storage/deal_items.h"

#include "kesta/worksheet/plans.h"

namespace office::kesta::item {
namespace {

void skip(ItemReader& file) {
    file.text();
}

void requireSlash(const std::string& joined) {
    if (!contains(joined, "/")) throw RuntimeError(ErrorCode::InvalidArgument, "no \"/\" in \"" + joined + "\"");
}

}  // namespace

Item checkBox(bool& checked) {
    return {[&checked](QuotedWriter& file) { file.text(checked ? "1" : "0"); },
            [&checked](ItemReader& file) { checked = file.number() != 0; }};
}

Item onUnlessStated(bool& flag) {
    return {Item(flag).write, [&flag](ItemReader& file) {
                const std::string stated = file.text();
                flag = isBlank(stated) || ItemReader(stated).flag();
            }};
}

Item bare(Integer& number) {
    return {[&number](QuotedWriter& file) { file.number(number); }, Item(number).read};
}

Item plan(std::string& code, std::string& caption) {
    return {[&code, &caption](QuotedWriter& file) { file.text(code + "/" + caption); },
            [&code, &caption](ItemReader& file) {
                const std::string joined = caption = file.text();
                requireSlash(joined);
                code = before(joined, "/");
                caption = after(joined, "/");
            }};
}

Item insurer(Insurer& company) {
    return {[&company](QuotedWriter& file) { file.text(company.Name + "/" + company.Adr1 + ":" + company.Adr2); },
            [&company](ItemReader& file) {
                const std::string joined = file.text();
                company = splitInsurerEntry(joined);
                requireSlash(joined);
            }};
}

Item nothing() {
    return {[](QuotedWriter& file) { file.nothing(); }, skip};
}

Item placeholder(std::string text) {
    return {[text = std::move(text)](QuotedWriter& file) { file.text(text); }, skip};
}

}  // namespace office::kesta::item
