/*
 * Keeps the current game's store packs and reads their two text formats. The packaged text is
 * loaded on the first use of All, which Find and Apply go through, and stays until Reset. A reply
 * takes two calls: ParsePackList turns the body into a PackList without touching the kept packs,
 * then Apply writes its figures over the packs of the same id. Both parsers share ReadFigures,
 * since the seven figures stand in the same order in both formats.
 */
#include "game/economy/StorePacks.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/data/GameContext.h"
#include "game/data/ValueText.h"

namespace {

// The running game's packs: read once per game, with the server's figures over them.
struct LoadedPacks {
    std::vector<StorePack> packs;
    bool loaded = false;
};

std::vector<StorePack>& Packs() { return GameContext::Current().State<LoadedPacks>().packs; }
bool& Loaded() { return GameContext::Current().State<LoadedPacks>().loaded; }

// Fills the seven figures from fields[first..first+6]; false when one does not parse.
bool ReadFigures(const std::vector<std::string>& f, std::size_t first, StorePack& p) {
    auto i1 = ValueText::ParseInt(f[first]);
    auto i2 = ValueText::ParseInt(f[first + 1]);
    auto i3 = ValueText::ParseInt(f[first + 2]);
    auto i4 = ValueText::ParseInt(f[first + 3]);
    auto amount = ValueText::ParseFloat(f[first + 4]);
    auto price = ValueText::ParseFloat(f[first + 5]);
    auto i7 = ValueText::ParseInt(f[first + 6]);
    // Nothing is written to p before all seven have parsed, so a failed record leaves it as it
    // was.
    if (!i1 || !i2 || !i3 || !i4 || !amount || !price || !i7) return false;
    // Only a packaged line can bring a comma this far; a reply's records are already split at
    // commas.
    if (f[first + 4].find(',') != std::string::npos) return false;
    p.coinAmount = *i1;
    p.keyAmount = *i2;
    p.primaryKeyAmount = *i3;
    p.cost = *i4;
    p.offAmount = *amount;
    p.offCost = *price;
    p.freeAmount = *i7;
    return true;
}

}  // namespace

std::vector<StorePack> StorePacks::ParsePackaged(const std::string& text) {
    std::vector<StorePack> out;
    for (std::string line : engine::SplitText(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = engine::SplitText(line, '\t');
        StorePack p;
        if (f.size() != 9 || f[1].empty() || !ReadFigures(f, 2, p)) {
            engine::Debug::LogError("store: a packaged pack line does not parse: " + line);
            continue;
        }
        p.tab = f[0];
        p.id = f[1];
        out.push_back(p);
    }
    return out;
}

const std::vector<StorePack>& StorePacks::All() {
    if (!Loaded()) {
        // Set before the read, so a missing list is logged once and not looked for again until
        // Reset.
        Loaded() = true;
        auto asset = engine::Resources::LoadText("Economy/StorePacks");
        if (asset)
            Packs() = ParsePackaged(asset->text);
        else
            engine::Debug::LogError("store: the packaged pack list is missing");
    }
    return Packs();
}

// The pointer aims into the kept list: Apply changes the figures behind it, and Reset ends its
// life.
const StorePack* StorePacks::Find(const std::string& id) {
    for (const StorePack& p : All())
        if (p.id == id) return &p;
    return nullptr;
}

void StorePacks::Apply(const PackList& list) {
    // Without this, a reply that arrives before the first read would find no packs to match and be
    // lost.
    All();
    for (const StorePack& fresh : list.packs)
        for (StorePack& p : Packs())
            if (p.id == fresh.id) {
                // A reply carries no tab, so the packaged one is saved across the assignment. Ids
                // the packaged list lacks are ignored.
                const std::string tab = p.tab;
                p = fresh;
                p.tab = tab;
                break;
            }
}

void StorePacks::Reset() {
    Packs().clear();
    Loaded() = false;
}

std::optional<StorePacks::PackList> StorePacks::ParsePackList(const std::string& body) {
    std::vector<std::string> records = engine::SplitText(body, '*');
    auto seconds = ValueText::ParseInt(records[0]);
    if (!seconds) {
        engine::Debug::LogWarning("store: the pack list reply is not a pack list");
        return std::nullopt;
    }
    PackList list;
    list.timeToEndOff = *seconds;
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<std::string> f = engine::SplitText(records[r], ',');
        StorePack p;
        // "3600*a,100,5,0,20,10,18,0" gives 3600 seconds and pack "a" with coinAmount 100,
        // keyAmount 5, cost 20, offAmount 10 and offCost 18. Fields after the eighth are ignored.
        if (f.size() < 8 || f[0].empty() || !ReadFigures(f, 1, p)) {
            engine::Debug::LogWarning("store: a pack record of the reply is skipped");
            continue;
        }
        p.id = f[0];
        list.packs.push_back(p);
    }
    return list;
}

std::string StorePacks::OfferTimeText(int timeToEndOff) {
    const int days = timeToEndOff / 86400;
    const int hours = timeToEndOff % 86400 / 3600;
    const int minutes = timeToEndOff % 3600 / 60;
    const int seconds = timeToEndOff % 60;
    std::string text;
    // Once a larger unit is shown the smaller ones follow even at zero: 86405 gives 1 day, 0
    // hours, 0 minutes and 5 seconds, while 59 gives the seconds alone.
    if (days > 0) text += std::to_string(days) + " روز و ";
    if (days > 0 || hours > 0) text += std::to_string(hours) + " ساعت و ";
    if (days > 0 || hours > 0 || minutes > 0) text += std::to_string(minutes) + " دقیقه و ";
    text += std::to_string(seconds) + " ثانیه مانده تا پایان تخفیف";
    return text;
}
