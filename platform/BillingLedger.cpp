#include "platform/BillingLedger.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"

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

BillingLedger::BillingLedger(std::string path) : path_(std::move(path)) { Load(); }

void BillingLedger::Load() {
    entries_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string line;
    std::vector<std::string> damaged;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> f = engine::SplitText(line, "\t");
        Entry e;
        bool ok = f.size() == 6 && !f[0].empty() && !f[1].empty() &&
                  (f[2] == "owned" || f[2] == "consumed");
        if (ok) {
            try {
                std::size_t used = 0;
                e.purchase.purchaseTime = std::stoll(f[4], &used);
                ok = used == f[4].size();
            } catch (...) {
                ok = false;
            }
        }
        if (!ok || Find(f[0]) != nullptr) {
            damaged.push_back(line);
            continue;
        }
        e.purchase.purchaseToken = f[0];
        e.purchase.productId = f[1];
        e.state = f[2] == "owned" ? State::owned : State::consumed;
        e.purchase.developerPayload = f[3];
        e.purchase.orderId = f[5];
        entries_.push_back(std::move(e));
    }
    if (!damaged.empty()) {
        engine::Debug::LogError("billing: " + std::to_string(damaged.size()) +
                                " damaged line(s) in the purchase ledger, kept in " + path_ +
                                ".damaged");
        std::ofstream aside(path_ + ".damaged", std::ios::binary | std::ios::app);
        for (const std::string& l : damaged) aside << l << "\n";
    }
}

bool BillingLedger::Save() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    const std::string temp = path_ + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const Entry& e : entries_) {
            const auto& p = e.purchase;
            out << p.purchaseToken << '\t' << p.productId << '\t' << StateName(e.state) << '\t'
                << p.developerPayload << '\t' << p.purchaseTime << '\t' << p.orderId << '\n';
        }
        out.flush();
        if (!out) return false;
    }
    fs::rename(temp, path_, ec);
    if (ec) {
        engine::Debug::LogError("billing: the purchase ledger cannot be written: " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string BillingLedger::NewToken() const {
    static std::random_device device;
    for (;;) {
        std::ostringstream token;
        for (int i = 0; i < 4; ++i) {
            char part[9];
            std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
            token << part;
        }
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
    for (const Entry& e : entries_)
        if (e.purchase.purchaseToken == token) return &e;
    return nullptr;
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
    e.purchase.orderId = "GPA." + e.purchase.purchaseToken.substr(0, 12);
    entries_.push_back(e);
    if (!Save()) {
        entries_.pop_back();
        return std::nullopt;
    }
    return e.purchase;
}

bool BillingLedger::Consume(const std::string& token) {
    for (Entry& e : entries_) {
        if (e.purchase.purchaseToken != token || e.state != State::owned) continue;
        e.state = State::consumed;
        if (Save()) return true;
        e.state = State::owned;
        return false;
    }
    return false;
}

}  // namespace platform
