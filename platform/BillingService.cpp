/*
 * Simulates an app market whose answers come back later through a listener. Requests are checked
 * at once, but their results, errors included, are queued with a delay and run by the per-frame
 * pump. Set-up has to finish before the other requests are accepted: after its delay the pump
 * reads the purchase ledger slice by slice and then reports that it is done. All state sits in one
 * market object, which an engine reset replaces with a fresh one.
 */
#include "platform/BillingService.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/TextSplit.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "platform/BillingLedger.h"

namespace platform {

namespace {

struct Scheduled {
    double due = 0;
    // A running number that keeps callbacks due in the same frame in the order they were queued.
    long long order = 0;
    std::function<void()> fn;
};

struct Market {
    BillingService::Listener listener;
    bool setupDone = false;
    bool readingLedger = false;  // set-up waits until the ledger is read, a slice a frame
    // True from an accepted purchase until its queued result runs; it blocks a second purchase
    // meanwhile.
    bool dialogueOpen = false;
    std::string payload;
    std::vector<Scheduled> queue;
    long long nextOrder = 0;
    std::unique_ptr<BillingLedger> ledger;
};

Market& market() {
    static Market m;
    return m;
}

double Now() { return engine::Time::realtimeSinceStartup(); }

// How much of the ledger's file set-up reads in one frame.
constexpr std::size_t kLedgerBytesPerFrame = 256 * 1024;

// The ledger of the named file, made unread when there is none yet.
BillingLedger& LedgerOpened() {
    Market& m = market();
    const std::string path = engine::Application::persistentDataPath() + "/" +
                             engine::Settings::Get("billing.ledger", "billing-ledger.tsv");
    // A changed ledger setting makes the path differ, and the ledger of the new file takes the old
    // one's place.
    if (!m.ledger || m.ledger->path() != path)
        m.ledger = std::make_unique<BillingLedger>(path, false);
    return *m.ledger;
}

// The ledger, read whole.
BillingLedger& Ledger() {
    BillingLedger& l = LedgerOpened();
    // Returns at once when the ledger is already read, so calls after set-up cost no file access.
    while (!l.ReadSome(kLedgerBytesPerFrame)) {
    }
    return l;
}

void Later(std::function<void()> fn) {
    Market& m = market();
    // The delay is read per call. With the default, work queued at 10.0 s is due at 10.5 s.
    m.queue.push_back(
        {Now() + engine::Settings::GetDouble("billing.delay", 0.5), m.nextOrder++, std::move(fn)});
}

void Error(int code, const std::string& message) {
    Later([code, message] {
        // The listener is looked up when the error is delivered, so a listener set in the meantime
        // receives it.
        if (market().listener.onError) market().listener.onError(code, message);
    });
}

// The market's catalogue: product id, price text and title per line.
std::vector<BillingService::SkuDetails> Catalogue() {
    std::vector<BillingService::SkuDetails> out;
    auto asset = engine::Resources::LoadText("Billing/Products");
    // Without the asset the catalogue is empty, and every purchase is refused as unavailable.
    if (!asset) return out;
    for (const std::string& raw : engine::SplitText(asset->text, '\n')) {
        std::string line = raw;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines that begin with # are skipped; the check for emptiness must come
        // first, as line[0] is read after it.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = engine::SplitText(line, '\t');
        // A line needs all three fields and a product id; further fields are ignored.
        if (f.size() < 3 || f[0].empty()) continue;
        BillingService::SkuDetails d;
        d.productId = f[0];
        d.price = f[1];
        d.title = f[2];
        out.push_back(d);
    }
    return out;
}

std::optional<BillingService::SkuDetails> FindProduct(const std::string& productId) {
    for (const auto& d : Catalogue())
        if (d.productId == productId) return d;
    return std::nullopt;
}

void EnsurePump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { BillingService::Pump(); });
    // A new run of the app starts with a market that has not been set up; the ledger is read
    // again from its file.
    engine::Engine::AddResetHandler([] { market() = Market(); });
}

}  // namespace

void BillingService::StartSetup(Listener listener) {
    EnsurePump();
    Market& m = market();
    m.listener = std::move(listener);
    // A repeated set-up closes the service again until it has finished.
    m.setupDone = false;
    if (!engine::Settings::GetBool("billing.available", true)) {
        Error(BILLING_UNAVAILABLE, "billing service unavailable on this device");
        return;
    }
    // This step just raises the flag; the pump does the reading and announces the end of set-up.
    Later([] { market().readingLedger = true; });
}

bool BillingService::isSetupDone() { return market().setupDone; }

void BillingService::QueryPurchasesAndDetails(const std::vector<Product>& products) {
    if (!market().setupDone) {
        Error(SERVICE_UNAVAILABLE, "billing service is not set up");
        return;
    }
    Later([products] {
        std::vector<Purchase> owned;
        for (const Purchase& p : Ledger().Owned())
            for (const Product& q : products)
                if (q.productId == p.productId) {
                    owned.push_back(p);
                    // Stops at the first match, so a product asked for twice does not list its
                    // purchase twice.
                    break;
                }
        std::vector<SkuDetails> details;
        for (const Product& q : products)
            if (auto d = FindProduct(q.productId)) {
                // The catalogue has no type column, so the type comes from the request.
                d->type = q.type;
                details.push_back(*d);
            }
        // Both callbacks get the same owned purchases; products missing from the catalogue are
        // left out of the details.
        Listener& l = market().listener;
        if (l.onPurchasesUpdated) l.onPurchasesUpdated(owned);
        if (l.onPurchasesAndDetailsUpdated) l.onPurchasesAndDetailsUpdated(owned, details);
    });
}

void BillingService::PurchaseProduct(const std::string& productId, const std::string& type,
                                     const std::string& payload) {
    Market& m = market();
    if (!m.setupDone) return Error(SERVICE_UNAVAILABLE, "billing service is not set up");
    if (type != "inapp") return Error(DEVELOPER_ERROR, "unsupported product type");
    // These checks run before any state changes, so a refused request leaves the stored payload
    // and an open purchase untouched.
    if (m.dialogueOpen) return Error(DEVELOPER_ERROR, "a purchase is already in progress");
    if (!FindProduct(productId)) return Error(ITEM_UNAVAILABLE, "item unavailable");
    if (Ledger().OwnsProduct(productId)) return Error(ITEM_ALREADY_OWNED, "item already owned");
    m.payload = payload;
    m.dialogueOpen = true;
    Later([productId, payload] {
        // Cleared before the listener is called, so a callback can start the next purchase at
        // once.
        market().dialogueOpen = false;
        const std::string outcome = engine::Settings::Get("billing.outcome", "completed");
        Listener& l = market().listener;
        if (outcome == "cancelled") {
            if (l.onUserCancelPurchase) l.onUserCancelPurchase("purchase cancelled by the user");
            return;
        }
        if (outcome.rfind("error:", 0) == 0) {
            // "error:7" reports code 7; a rest that is not a number, as in "error:abc", keeps the
            // general code.
            int code = ERROR;
            try {
                code = std::stoi(outcome.substr(6));
            } catch (...) {
            }
            if (l.onError) l.onError(code, "purchase failed");
            return;
        }
        // The purchase is reported as finished only after the ledger has saved it.
        auto purchase = Ledger().Add(productId, payload);
        if (!purchase) {
            if (l.onError) l.onError(ERROR, "the purchase could not be recorded");
            return;
        }
        if (l.onPurchaseFinished) l.onPurchaseFinished(*purchase);
    });
}

void BillingService::ConsumePurchase(const std::string& productId,
                                     const std::string& purchaseToken) {
    if (!market().setupDone) return Error(SERVICE_UNAVAILABLE, "billing service is not set up");
    const std::string outcome = engine::Settings::Get("billing.consume", "completed");
    // Sends no answer at all, so a caller can meet a consumption that stays open.
    if (outcome == "never") return;
    if (outcome == "error") return Error(ERROR, "consume failed");
    Later([productId, purchaseToken] {
        const BillingLedger::Entry* e = Ledger().Find(purchaseToken);
        // The token must exist, still be owned and belong to the named product. This is checked
        // when the queued step runs, so of two requests for one token the second is answered with
        // "item not owned".
        if (e == nullptr || e->state != BillingLedger::State::owned ||
            e->purchase.productId != productId) {
            if (market().listener.onError)
                market().listener.onError(ITEM_NOT_OWNED, "item not owned");
            return;
        }
        if (!Ledger().Consume(purchaseToken)) {
            if (market().listener.onError) market().listener.onError(ERROR, "consume failed");
            return;
        }
        if (market().listener.onConsumeFinished)
            market().listener.onConsumeFinished(productId, purchaseToken);
    });
}

// The payload of the last accepted purchase; it stays after that purchase ends, until another one
// or a reset replaces it.
std::string BillingService::developerPayload() { return market().payload; }

void BillingService::Pump() {
    Market& m = market();
    auto guarded = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("billing: a listener callback failed: ") +
                                    e.what());
        }
    };
    if (!m.queue.empty()) {
        const double now = Now();
        // Callbacks may schedule more; only those due now run, in the order they were made.
        std::vector<Scheduled> due, later;
        for (Scheduled& s : m.queue) (s.due <= now ? due : later).push_back(std::move(s));
        // The queue is replaced before anything runs, so what a callback schedules goes into the
        // new queue and waits for a later frame.
        m.queue = std::move(later);
        std::sort(due.begin(), due.end(),
                  [](const Scheduled& a, const Scheduled& b) { return a.order < b.order; });
        for (Scheduled& s : due) guarded(s.fn);
    }
    // Set-up reads the ledger a slice a frame, so a long one never holds a frame up.
    if (m.readingLedger && LedgerOpened().ReadSome(kLedgerBytesPerFrame)) {
        m.readingLedger = false;
        // Set before the callback, so the listener can query purchases from inside it.
        m.setupDone = true;
        if (m.listener.onBillingServiceSetupFinished) guarded(m.listener.onBillingServiceSetupFinished);
    }
}

}  // namespace platform
