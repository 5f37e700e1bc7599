#pragma once

// The one layout of a vehicle in the stock files. VEQ.TXT holds the first nineteen columns as quoted texts; the
// old-format files hold them all, filled with blanks, and end each record with CR LF.

#include <cstddef>
#include <span>
#include <string>

namespace office::veq {

enum class Form {
    Text,
    Year,         ///< Two digits in the old format.
    LicenseDate,  ///< "mm/dd/yy" in the old format, and read back as it stands.
    StockDate,    ///< "mm/dd/yy" in the old format.
    Amount,
};

struct Column {
    const char* field;
    std::size_t width;
    Form form = Form::Text;
    std::size_t webWidth = width;
};

/// What both exports write.
std::span<const Column> exportedColumns();
/// With the stock card's, which the old-format export fills with character 0.
std::span<const Column> allColumns();

enum class OldFormat {
    Desk,  ///< VEQ_DB.DBF
    Web,   ///< VEQ_WB.DBF, which has a longer description.
};

std::size_t widthIn(OldFormat format, const Column& column);
std::size_t recordLength(OldFormat format);

/// The old-format files lie in the deal desk's folder, on the drive that the environment value KSDRV names.
std::string oldFormatPath(OldFormat format);
std::string oldFormatIndexPath();

}  // namespace office::veq
