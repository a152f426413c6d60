/*
 * Keeps purchases in a list, with an index from token to position, and mirrors them to a file.
 * Reading goes through slices, which are cut into lines, checked and either stored or put aside as
 * damaged. Every change is made in memory first and then saved whole; when saving fails the change
 * is undone, so memory does not run ahead of the file. Entries are not removed once saved, which
 * keeps the indexes valid.
 */
#include "platform/BillingLedger.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/io/SafeFile.h"

namespace platform {

namespace {

const char* StateName(BillingLedger::State s) {
    return s == BillingLedger::State::owned ? "owned" : "consumed";
}

// Tabs and line breaks would break the line format; a payload never needs them.
std::string Clean(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

// Exists just while the file is being read; a null pointer to it is what marks the ledger as read.
struct BillingLedger::Reading {
    std::ifstream in;
    std::string pending;  // the start of a line whose end is not read yet
    std::vector<std::string> damaged;
};

BillingLedger::BillingLedger(std::string path, bool readNow)
    : path_(std::move(path)), reading_(std::make_unique<Reading>()) {
    reading_->in.open(path_, std::ios::binary);
    if (!reading_->in) {
        // A file that cannot be opened counts as an empty ledger that is already read, which is
        // the normal case before the first purchase.
        reading_.reset();
        return;
    }
    if (readNow)
        while (!ReadSome(1 << 20)) {
        }
}

// Defined here because destroying the unique pointer needs the complete Reading type.
BillingLedger::~BillingLedger() = default;

bool BillingLedger::ReadSome(std::size_t maxBytes) {
    if (!reading_) return true;
    Reading& r = *reading_;
    // At least one byte is asked for, so a size of zero still makes progress and a loop over this
    // method ends.
    std::string chunk(maxBytes > 0 ? maxBytes : 1, '\0');
    r.in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.resize(static_cast<std::size_t>(r.in.gcount()));
    std::size_t from = 0;
    // A line may span slices: "ab\ncd" completes the pending line with "ab" and leaves "cd"
    // pending for the next slice.
    for (std::size_t nl; (nl = chunk.find('\n', from)) != std::string::npos; from = nl + 1) {
        r.pending.append(chunk, from, nl - from);
        ReadLine(std::move(r.pending));
        // A moved-from string has no guaranteed content, so it is emptied before it is used again.
        r.pending.clear();
    }
    r.pending.append(chunk, from, std::string::npos);
    // The stream stays good while slices come back full. A file that ends exactly on a slice
    // boundary therefore needs one more call, which reads nothing.
    if (r.in) return false;
    // The last line may lack its line break.
    if (!r.pending.empty()) ReadLine(std::move(r.pending));
    FinishReading();
    return true;
}

void BillingLedger::ReadLine(std::string line) {
    // The file is opened in binary mode, so a carriage return from a Windows line ending is still
    // there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    std::vector<std::string> f = engine::SplitText(line, "\t");
    Entry e;
    bool ok = f.size() == 6 && !f[0].empty() && !f[1].empty() &&
              (f[2] == "owned" || f[2] == "consumed");
    if (ok) {
        try {
            std::size_t used = 0;
            e.purchase.purchaseTime = std::stoll(f[4], &used);
            // The number must fill the whole field: "12x" parses as 12 but uses two of three
            // characters, so the line is damaged. Text without a number, or one out of range,
            // throws and ends the same way.
            ok = used == f[4].size();
        } catch (...) {
            ok = false;
        }
    }
    // The first line of a token wins; a repeat would otherwise leave two entries with the index
    // pointing at one of them.
    if (!ok || byToken_.count(f[0]) != 0) {
        reading_->damaged.push_back(std::move(line));
        return;
    }
    e.purchase.purchaseToken = f[0];
    e.purchase.productId = f[1];
    e.state = f[2] == "owned" ? State::owned : State::consumed;
    e.purchase.developerPayload = f[3];
    e.purchase.orderId = f[5];
    // The size before the push is the position the new entry is about to get.
    byToken_.emplace(e.purchase.purchaseToken, entries_.size());
    entries_.push_back(std::move(e));
}

void BillingLedger::FinishReading() {
    std::vector<std::string> damaged = std::move(reading_->damaged);
    // Also closes the input file, which has to happen before Save replaces it.
    reading_.reset();
    if (damaged.empty()) return;
    std::string aside;
    for (const std::string& l : damaged) aside += l + "\n";
    std::string problem;
    // Kept aside first: the ledger loses its damaged lines only once they are stored there.
    if (!engine::SafeFile::Append(path_ + ".damaged", aside, &problem)) {
        engine::Debug::LogError("billing: " + std::to_string(damaged.size()) +
                                " damaged line(s) in the purchase ledger cannot be kept aside (" +
                                problem + "); the ledger is left as it is");
        return;
    }
    engine::Debug::LogError("billing: " + std::to_string(damaged.size()) +
                            " damaged line(s) in the purchase ledger, kept in " + path_ +
                            ".damaged");
    Save();
}

bool BillingLedger::Save() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An error here is ignored on purpose of the flow: if the folder is really missing, the write
    // below fails and reports it.
    fs::create_directories(fs::path(path_).parent_path(), ec);
    std::string text;
    for (const Entry& e : entries_) {
        const auto& p = e.purchase;
        text += p.purchaseToken + '\t' + p.productId + '\t' + StateName(e.state) + '\t' +
                p.developerPayload + '\t' + std::to_string(p.purchaseTime) + '\t' + p.orderId +
                '\n';
    }
    std::string problem;
    if (!engine::SafeFile::WriteWhole(path_, text, &problem)) {
        engine::Debug::LogError("billing: the purchase ledger cannot be written: " + problem);
        return false;
    }
    return true;
}

std::string BillingLedger::NewToken() const {
    static std::random_device device;
    for (;;) {
        std::ostringstream token;
        for (int i = 0; i < 4; ++i) {
            // Eight hex digits and the terminating zero; four such parts make a token of 32
            // characters.
            char part[9];
            std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
            token << part;
        }
        // Consumed purchases stay in the index too, so their tokens are not handed out again.
        if (Find(token.str()) == nullptr) return token.str();
    }
}

std::vector<BillingService::Purchase> BillingLedger::Owned() const {
    std::vector<BillingService::Purchase> out;
    for (const Entry& e : entries_)
        if (e.state == State::owned) out.push_back(e.purchase);
    return out;
}

const BillingLedger::Entry* BillingLedger::Find(const std::string& token) const {
    auto it = byToken_.find(token);
    // The pointer leads into the entry list, so it holds only until Add makes the list grow.
    return it == byToken_.end() ? nullptr : &entries_[it->second];
}

bool BillingLedger::OwnsProduct(const std::string& productId) const {
    for (const Entry& e : entries_)
        if (e.state == State::owned && e.purchase.productId == productId) return true;
    return false;
}

std::optional<BillingService::Purchase> BillingLedger::Add(const std::string& productId,
                                                           const std::string& payload) {
    Entry e;
    e.purchase.productId = Clean(productId);
    e.purchase.developerPayload = Clean(payload);
    e.purchase.purchaseToken = NewToken();
    e.purchase.purchaseTime = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    // A token that starts with 0123456789abcdef gives the order id "GPA.0123456789ab".
    e.purchase.orderId = "GPA." + e.purchase.purchaseToken.substr(0, 12);
    byToken_.emplace(e.purchase.purchaseToken, entries_.size());
    entries_.push_back(e);
    if (!Save()) {
        // Undoes both the list and the index, so a purchase the file does not hold is not reported
        // as owned.
        entries_.pop_back();
        byToken_.erase(e.purchase.purchaseToken);
        return std::nullopt;
    }
    return e.purchase;
}

bool BillingLedger::Consume(const std::string& token) {
    auto it = byToken_.find(token);
    if (it == byToken_.end()) return false;
    Entry& e = entries_[it->second];
    if (e.state != State::owned) return false;
    e.state = State::consumed;
    if (Save()) return true;
    // The file still says owned, so the entry goes back to that and the caller can try again.
    e.state = State::owned;
    return false;
}

}  // namespace platform
