#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/BillingService.h"

namespace platform {

// The simulated market's record of purchases, one line per purchase in a file of the
// persistent folder (token, product id, state, payload, time, order id; tab-separated),
// written whole to a new file that replaces the old one. A damaged line is logged and kept
// aside in "<file>.damaged"; the rest of the ledger is read.
class BillingLedger {
public:
    enum class State { owned, consumed };
    struct Entry {
        BillingService::Purchase purchase;
        State state = State::owned;
    };

    explicit BillingLedger(std::string path);

    const std::string& path() const { return path_; }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<BillingService::Purchase> Owned() const;
    const Entry* Find(const std::string& token) const;
    bool OwnsProduct(const std::string& productId) const;

    // Records a new owned purchase under a token no earlier purchase had; false when the file
    // cannot be written (nothing is recorded then).
    std::optional<BillingService::Purchase> Add(const std::string& productId,
                                                const std::string& payload);
    // Marks an owned purchase consumed; false for an unknown, consumed or unsaved one.
    bool Consume(const std::string& token);

private:
    void Load();
    bool Save() const;
    std::string NewToken() const;

    std::string path_;
    std::vector<Entry> entries_;
};

}  // namespace platform
