#pragma once

#include <functional>
#include <string_view>

#include "dornel/list_files.h"
#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {

/// The box that names the deal's finance company or lessor. Entering it opens the list of companies beneath it.
class CompanyPicker {
public:
    struct Names {
        const char* box;
        const char* tip;
        const char* list;
        const char* boxTrap;
        const char* listTrap;
    };

    /// `afterChoice` runs when the company window has closed on a newly chosen company.
    CompanyPicker(ScreenGrid& grid, const Names& names, std::function<void()> afterChoice);

    /// Lists the companies by their menu names; a short list is only as high as its entries.
    void offer(const dornel::Companies& companies);
    void show(std::string_view companyName);
    void placeList();

    TextBox& box;
    ListBox& list;

private:
    void choose();

    std::function<void()> afterChoice_;
};

}  // namespace office::kesta
