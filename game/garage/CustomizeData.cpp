/*
 * Reads the customisation settings from tab-separated text, one setting a line with its key first.
 * Load fetches the packaged text and hands it to Parse, which starts from the default values and
 * overwrites them line by line. Part names add up over repeated lines, while for the other
 * settings the last accepted line wins.
 */
#include "game/garage/CustomizeData.h"

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/data/ValueText.h"

CustomizeData CustomizeData::Parse(const std::string& text) {
    CustomizeData d;
    for (std::string line : engine::SplitText(text, '\n')) {
        // Text with Windows line ends leaves a '\r' behind the last field, which would otherwise
        // become part of a name or number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = engine::SplitText(line, '\t');
        // Each branch also checks its exact field count, so a known key with a surplus tab falls
        // through to the refusal at the end.
        bool ok = f.size() >= 2 && !f[1].empty();
        if (ok && f[0] == "rim" && f.size() == 2) {
            d.rims.push_back(f[1]);
        } else if (ok && f[0] == "spoiler" && f.size() == 2) {
            d.spoilers.push_back(f[1]);
        } else if (ok && f[0] == "decal" && f.size() == 2) {
            d.decals.push_back(f[1]);
        } else if (ok && f[0] == "swatch" && f.size() == 3) {
            auto v = ValueText::ParseFloat(f[2]);
            ok = v && *v > 0;
            if (ok) d.swatchFactors[f[1]] = *v;
        } else if (ok && f[0] == "plateLength" && f.size() == 2) {
            auto v = ValueText::ParseInt(f[1]);
            ok = v && *v > 0 && *v <= 16;
            if (ok) d.plateLength = *v;
        } else if (ok && f[0] == "plateFont" && f.size() == 2) {
            // Sizes gather in a local list so that one bad piece refuses the whole line: "12,0,14"
            // leaves the earlier plateFontSizes as they were.
            std::vector<int> sizes;
            for (const std::string& piece : engine::SplitText(f[1], ',')) {
                auto v = ValueText::ParseInt(piece);
                ok = ok && v && *v > 0;
                if (ok) sizes.push_back(*v);
            }
            if (ok) d.plateFontSizes = sizes;
        } else if (ok && f[0] == "plateChars" && f.size() == 2) {
            d.plateChars = f[1];
        } else if (ok && f[0] == "suspension" && f.size() == 3) {
            auto lo = ValueText::ParseFloat(f[1]), hi = ValueText::ParseFloat(f[2]);
            // The bounds must differ and rise: -0.5 and 1.5 are taken, 1.5 and 1.5 are refused and
            // neither bound changes.
            ok = lo && hi && *lo < *hi;
            if (ok) {
                d.suspensionMin = *lo;
                d.suspensionMax = *hi;
            }
        } else {
            ok = false;
        }
        if (!ok)
            engine::Debug::LogError("customisation: a line of the customisation data is refused: " +
                                    line);
    }
    return d;
}

CustomizeData CustomizeData::Load() {
    auto asset = engine::Resources::LoadText("Garage/Customize");
    if (!asset) {
        engine::Debug::LogError("customisation: the packaged customisation data is missing");
        return {};
    }
    return Parse(asset->text);
}
