#pragma once

// What a command that stores the deal may replace or remove under its stock number, from the command's start to its
// write.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// How a store asks the user, as the desk's windows ask.
struct StoreQuestions {
    /// Whether the log has a deal of the stock number.
    std::function<bool(std::string_view stockNumber)> isLogged;
    /// Whether the user answers Yes to the question. `noByDefault`: Enter gives No rather than Yes.
    std::function<bool(const Message& question, bool noByDefault)> agrees;
};

/// The desk's own file, as the desk last stored or recalled it, and the files that the user has let go, each exactly
/// as the question showed it. Any other file under the stock number, or one of these that has changed since, is
/// another deal's: a store asks about it again when it writes, and never replaces or removes it unasked.
class StoreClaim {
public:
    StoreClaim(KeptFile ownFile, StoreQuestions questions);

    const KeptFile& ownFile() const { return own_; }
    /// Makes `file` the desk's own, as written or renamed just now.
    void take(KeptFile file) { own_ = std::move(file); }

    /// The store window's question, "OVER-WRITE EXISTING DEAL", when any file stands under the stock number. Yes lets
    /// go of each such file as it stood when the question was asked.
    bool mayOverwrite(const DealName& name);
    /// Asks about the other deals' files under `name`, naming each with its buyer and status, with No by default. Yes
    /// lets go of them as shown; a file stored while the question waits is asked about in turn. False when the user
    /// says No.
    bool mayReplaceOthers(const DealName& name);
    /// The other deals' files that a store under `name` would replace or remove, each as it stands now.
    std::vector<KeptFile> othersUnder(const DealName& name) const;
    /// Whether the file at `path` is the desk's own or one let go, and still as kept.
    bool mayGo(std::string_view path) const;

private:
    std::vector<KeptFile> filesThatMayGo() const;

    KeptFile own_;
    std::vector<KeptFile> letGo_;
    StoreQuestions questions_;
};

}  // namespace office::kesta
