#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/economy/StorePack.h"

// The coin store's packs for the whole run: the packaged list ("Economy/StorePacks"), with the
// figures of the server's last pack list laid over it. Purchases are credited from here, so a
// purchase that completes while the store is closed is credited with the same figures the
// store shows.
class StorePacks {
public:
    // A pack list reply: the seconds to the end of the discount and the packs it names.
    struct PackList {
        int timeToEndOff = 0;
        std::vector<StorePack> packs;
    };

    // Reads the packaged list (once; again after Reset).
    static const std::vector<StorePack>& All();
    static const StorePack* Find(const std::string& id);
    // Lays a reply's pack figures over the packs of the same id.
    static void Apply(const PackList& list);
    static void Reset();

    // Parses the body of a pack list reply: records separated by "*", the first the seconds
    // to the end of the discount, every further one eight fields separated by ",". None when
    // the first record is not a whole number; a pack record with too few fields or a figure
    // that does not parse is logged and skipped.
    static std::optional<PackList> ParsePackList(const std::string& body);

    // The countdown text of the discount: days, hours and minutes as far as they are not all
    // zero, then the seconds.
    static std::string OfferTimeText(int timeToEndOff);

    // Parses the packaged list's text (tab, id and the seven figures per line).
    static std::vector<StorePack> ParsePackaged(const std::string& text);
};
