#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/BillingService.h"

namespace platform {

// The simulated market's record of purchases, one line per purchase in a file of the
// persistent folder (token, product id, state, payload, time, order id; tab-separated),
// written whole to a new file that replaces the old one. A damaged line (or a second line of
// a token already read) is logged and added to "<file>.damaged", and the ledger is written
// again without it, so it is set aside once; the rest of the ledger is read.
//
// The file can be read a slice at a time (ReadSome), so that a long ledger costs a bounded
// amount of work per frame.
class BillingLedger {
public:
    enum class State { owned, consumed };
    struct Entry {
        BillingService::Purchase purchase;
        State state = State::owned;
    };

    // Reads the whole file now, or (readNow false) only as ReadSome is called.
    explicit BillingLedger(std::string path, bool readNow = true);
    ~BillingLedger();

    // Reads on for about `maxBytes` of the file; true once the whole file is read (and its
    // damaged lines set aside). Nothing else may be asked of the ledger before then.
    bool ReadSome(std::size_t maxBytes);
    bool isRead() const { return reading_ == nullptr; }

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
    struct Reading;
    void ReadLine(std::string line);
    void FinishReading();
    bool Save() const;
    std::string NewToken() const;

    std::string path_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byToken_;  // token -> index in entries_
    std::unique_ptr<Reading> reading_;
};

}  // namespace platform
