#include "veq/exchange/web_site.h"

#include <algorithm>
#include <map>

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/picture.h"
#include "veq/exchange/command_lock.h"
#include "veq/exchange/photos.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

std::string sortKey(const Row& vehicle, bool byModel) {
    const std::string price = Format(Val(vehicle.text("Price")), "0000000.00");
    return lower((byModel ? vehicle.text("Model") : "") + price + "/" + vehicle.text("StkNbr"));
}

bool isNewOrUsed(const Row& vehicle) {
    return vehicle.text("Status") == "N" || vehicle.text("Status") == "U";
}

/// In the order of the list page.
std::vector<ListedVehicle> vehiclesToList(const Settings& settings, const std::set<std::string>& photos) {
    const Selection shown{
        .fields = {"Status", "StkNbr", "Year", "Make", "Model", "Body", "Odom", "Price", "Discription"}};
    std::multimap<std::string, Row> sorted;
    openInventory().forEachRow(shown, [&](const Row& vehicle) {
        if (!settings.OptSkipOther || isNewOrUsed(vehicle))
            sorted.emplace(sortKey(vehicle, settings.OptByModel), vehicle);
    });

    std::vector<ListedVehicle> vehicles;
    for (auto& [key, record] : sorted) {
        std::optional<StockPage> page;
        if (photos.contains(pageNameOf(record) + ".jpg")) page = stockPageOf(record);
        vehicles.push_back({std::move(record), std::move(page)});
    }
    if (!settings.OptCheapFirst) std::ranges::reverse(vehicles);
    return vehicles;
}

std::set<std::string> readNameList(std::string_view path) {
    std::set<std::string> names;
    if (!ExistFile(path)) return names;
    for (auto file = ItemReader::open(path); !file.atEnd();) names.insert(lower(trimRight(file.line())));
    return names;
}

}  // namespace

Messages WebSite::BuildWebList(const Progress& progress) {
    const std::vector<std::string> files = listPhotos();
    // Taken before the inventory and the name list are read: what is stored while another user's run goes on, and
    // that run's upload, change them.
    building_.emplace(listPage().localPath,
                      "ANOTHER USER IS BUILDING THE WEB PAGES,\rSO NOTHING WAS WRITTEN.\r"
                      "TRY AGAIN ONCE THAT USER IS DONE.");
    const std::vector<ListedVehicle> vehicles = vehiclesToList(settings_, {files.begin(), files.end()});
    for (const ListedVehicle& vehicle : vehicles) {
        if (vehicle.page) pages_.push_back(*vehicle.page);
    }
    if (mode_ != WebMode::FilesOnly) publishedBefore_ = readNameList(nameList().localPath);
    replaceFile(listPage().localPath, listPageHtml(vehicles, settings_));
    saveNameList();

    Messages failures;
    std::size_t done = 0;
    for (const auto& [record, page] : vehicles) {
        progress(++done, vehicles.size());
        if (!page) continue;
        if (mode_ == WebMode::Update && publishedBefore_.contains(page->StkHtmName)) {
            skipped_.push_back(*page);
        } else {
            BuildStkHtm(*page, failures);
        }
    }
    return failures;
}

void WebSite::BuildStkHtm(const StockPage& page, Messages& failures) {
    const std::string path = photoPath(page.StkHtmName + ".htm");
    if (const auto failure = failureOf([&] { replaceFile(path, stockPageHtml(page, settings_)); })) {
        failures.push_back({.text = failure->description() + "\rError while writing " + path, .icon = Icon::Critical});
    } else {
        built_.insert(page.StkHtmName);
    }
}

SiteFile WebSite::listPage() {
    return {photoPath("veq.html"), "veq.html"};
}

SiteFile WebSite::nameList() {
    return {photoPath("veq.txt"), "Veq.txt"};
}

std::vector<SiteFile> WebSite::sendList() const {
    std::vector<SiteFile> files;
    for (const std::string& name : built_) std::ranges::copy(filesOf(name), std::back_inserter(files));
    return files;
}

void WebSite::saveNameList() const {
    std::string lines;
    for (const StockPage& page : pages_) {
        if (mode_ == WebMode::FilesOnly || isPublished(page.StkHtmName)) lines += page.StkHtmName + lineEnd;
    }
    replaceFile(nameList().localPath, lines);
}

std::vector<SiteFile> WebSite::filesOf(const std::string& pageName) const {
    const std::string page = pageName + ".htm";
    const std::string photo = pageName + ".jpg";
    std::vector<SiteFile> files = {{photoPath(page), page}, {photoPath(photo), photo}};
    if (settings_.OptThumbs) files.push_back({photoPath("Thumb\\" + photo), "./thumb/" + photo});
    return files;
}

/// A page that is sent again counts only once all its files are up again, so that one cut off midway goes the next
/// time.
bool WebSite::isPublished(const std::string& pageName) const {
    const auto wasSent = [this](const SiteFile& file) { return sent_.contains(file.remoteName); };
    return built_.contains(pageName) ? std::ranges::all_of(filesOf(pageName), wasSent)
                                     : publishedBefore_.contains(pageName);
}

bool WebSite::sendsPublishedAgain() const {
    return std::ranges::any_of(built_, [this](const std::string& name) { return publishedBefore_.contains(name); });
}

}  // namespace office::veq
