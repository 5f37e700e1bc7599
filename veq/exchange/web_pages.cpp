#include "veq/exchange/web_pages.h"

#include "common/using.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::veq {
namespace {

constexpr char noValue[] = ". . .";

std::string escaped(std::string text) {
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
    for (const auto& [character, entity] : entities) text = replaceAll(text, character, entity);
    return text;
}

std::string quoted(const std::string& value) {
    return '"' + value + '"';
}

std::string bodyTag(const std::string& background, const std::string& text) {
    return "<body bgcolor=" + quoted(background) + " text=" + quoted(text) +
           R"( link="#0000ff" vlink="#800080" alink="#ff0000">)";
}

std::string cell(const std::string& html) {
    return "<td >" + html + "</td>";
}

std::string headingCell(const std::string& word) {
    return cell("<b>" + word + "</b>");
}

std::string valueCell(const std::string& text) {
    return cell(isBlank(text) ? noValue : escaped(text));
}

std::string priceText(const Row& vehicle) {
    const double price = Val(vehicle.text("Price"));
    return price == 0 ? noValue : Using(price, "$#,###,##0.00");
}

std::string listHead(const Settings& settings) {
    const std::string dealer = escaped(settings.DlrName);
    std::string html = "<html><head><title>" + dealer + " Inventory Listing</title></head>";
    html += bodyTag(settings.WebListBG, settings.WebListText);
    html += "<center><h1>" + dealer + "<br> Inventory Listing</h1><p>";
    html += R"(<font size="2">Updated )" + today().text();
    html += settings.OptThumbs ? "<br>Click on photo for more detail<p></font>" : "</font>";
    html += R"(<table width="95%" border="2" cellspacing="1" cellpadding="1"><tr>)";
    for (const char* word : {"Stock", "Year", "Make", "Model"}) html += headingCell(word);
    html += headingCell(settings.OptLength ? "Length" : "Body");
    if (settings.OptOdom) html += headingCell("Miles");
    return html + headingCell("Price") + "</tr>";
}

std::string stockCell(const ListedVehicle& vehicle, bool thumbnails) {
    const std::string stockNumber = escaped(vehicle.record.text("StkNbr"));
    if (!vehicle.page) return cell(stockNumber);

    const std::string name = percentEncoded(vehicle.page->StkHtmName);
    const std::string link = "<a href=" + quoted("./" + name + ".htm") + ">";
    if (!thumbnails) return cell(link + stockNumber + "</a>");
    const std::string image = "<img src=" + quoted("./thumb/" + name + ".jpg") + " alt=" + quoted(stockNumber) + ">";
    return "<td align=center>" + link + image + "</a></td>";
}

std::string listRow(const ListedVehicle& vehicle, const Settings& settings) {
    const Row& record = vehicle.record;
    std::string html = "<tr>" + stockCell(vehicle, settings.OptThumbs);
    for (const char* field : {"Year", "Make", "Model", "Body"}) html += valueCell(record.text(field));
    if (settings.OptOdom) html += valueCell(Val(record.text("Odom")) == 0 ? "" : record.text("Odom"));
    return html + cell(priceText(record)) + "</tr>";
}

}  // namespace

std::string pageNameOf(const Row& vehicle) {
    return lower(trimRight(vehicle.text("StkNbr")));
}

StockPage stockPageOf(const Row& vehicle) {
    return {pageNameOf(vehicle),
            join({vehicle.text("Year"), vehicle.text("Make"), vehicle.text("Model"), vehicle.text("Body")}, " "),
            priceText(vehicle), vehicle.text("Discription")};
}

std::string listPageHtml(const std::vector<ListedVehicle>& vehicles, const Settings& settings) {
    std::string html = listHead(settings);
    for (const ListedVehicle& vehicle : vehicles) html += listRow(vehicle, settings);
    return html + "</table></center></body></html>" + lineEnd;
}

std::string stockPageHtml(const StockPage& page, const Settings& settings) {
    const std::string name = percentEncoded(page.StkHtmName);
    const std::string vehicle = escaped(page.strVeh);
    std::string html = R"(<!doctype html public "-//w3c//dtd html 3.2//en">)";
    html += "<html><head><title>" + vehicle + "</title>";
    html += "<style type=text/css>a:hover {background-color: #fff4a8}</style></head>";
    html += bodyTag(settings.WebPhotoBG, settings.WebPhotoText);
    html += R"(<center><table width=600 border=2 bgcolor="#ffffff" cellpadding=20><tr><td>)";
    html += "<center><h2>" + vehicle + "</h2><p><img src=" + quoted(name + ".jpg") + "><p></center>";
    html += R"(<font size="4" color=)" + quoted(settings.WebPhotoText) + R"( face="Comic Sans">)";
    html += escaped(page.strDesc) + "<br>Only " + page.strPrice + " </font>";
    html += R"(<p><center><a href="./veq.html">Return to List</a></center>)";
    if (!isBlank(settings.WebEmail)) {
        html += "<p><center><a href=" + quoted(settings.WebEmail + "?subject=" + name) + ">";
        html += "Request More Information<br>on this vehicle</a></center>";
    }
    return html + "</td></tr></table></center></body></html>";
}

}  // namespace office::veq
