#pragma once

// How a company's values are presented, on the edit panel and on its printout alike.

#include <string>
#include <string_view>

#include "common/valid_key.h"
#include "dornel/editing.h"

namespace office::dornel {

struct CompanyField {
    enum Shown { Always, ForLessors, Never };

    bool isShown(CompanyKind kind) const {
        return shown == Always || (shown == ForLessors && kind == CompanyKind::Lessor);
    }

    std::string_view caption;
    std::size_t maxLength;
    FieldCode keys = FieldCode::Text;
    Shown shown = Always;
};

CompanyField companyField(Company::Value value, CompanyKind kind);

/// The headings of the second and third address. Their blanks carry the underline across the panel.
std::string titleHeading();
std::string holderHeading(CompanyKind kind);

}  // namespace office::dornel
