#pragma once

#include <optional>
#include <string>

#include "platform/database/database.h"
#include "platform/runtime/message.h"
#include "platform/runtime/progress.h"
#include "veq/exchange/record_layout.h"

namespace office::veq {

struct ImportFile {
    std::string path;
    std::optional<OldFormat> format;  ///< None: the post file, of 141 items for each vehicle.
};

/// The first there is of VEQ.PST, VEQ_WB.DBF and VEQ_DB.DBF. A post file that an import stopped midway left
/// claimed is given back first.
std::optional<ImportFile> findImportFile();

/// Adds the file's vehicles and never changes one that is there. A vehicle that fails does not stop the others. A
/// posted vehicle is stored with every value as the file gives it or not at all, and the post file is deleted once
/// the inventory holds every vehicle in it, and else kept, as is whatever was written to it meanwhile; its progress has
/// no total. Answers what to tell the user: the bad dates of the vehicles added, then the last failure, which names its
/// vehicle, and whether the post file was kept.
Messages ImportVeq(Database& inventory, const ImportFile& file, const Progress& progress);

}  // namespace office::veq
