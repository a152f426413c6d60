// dbbuilder: makes the packaged game database "dornak.dnk" and the data-update texts from the
// readable seed in assets/database.
//
//   dbbuilder --settings FILE --seed DIR --out FILE [--version N]
//       writes the database as it stands at data version N (default: the current one, 13);
//       an older version is what an install of that age holds, for migration tests.
//   dbbuilder --settings FILE --seed DIR --texts DIR
//       writes Tarvel1.txt .. Tarvel10.txt into DIR (assets/Resources/TextFiles).
//
// The settings file supplies the scrambler's key text ("security.key"), which is never printed.
#include <cstdint>
#include <iostream>
#include <string>

#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "tools/dbbuilder/DatabaseWriter.h"
#include "tools/dbbuilder/SeedData.h"
#include "tools/dbbuilder/UpdatePlan.h"
#include "tools/dbbuilder/UpdateTextWriter.h"

namespace {

int Usage() {
    std::cerr << "usage: dbbuilder --settings FILE --seed DIR (--out FILE [--version N] | --texts DIR)\n";
    return 2;
}

// Fixed, so that a build from the same seed and key gives the same bytes.
constexpr std::uint64_t kRandomSeed = 0x4b6f7276616e64ULL;

}  // namespace

int main(int argc, char** argv) {
    std::string settings, seedDir, out, texts;
    int version = dbbuilder::kCurrentVersion;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--settings") settings = value;
        else if (arg == "--seed") seedDir = value;
        else if (arg == "--out") out = value;
        else if (arg == "--texts") texts = value;
        else if (arg == "--version") {
            try {
                std::size_t used = 0;
                version = std::stoi(value, &used);
                if (used != value.size()) return Usage();
            } catch (const std::exception&) {
                return Usage();
            }
        } else return Usage();
    }
    if (settings.empty() || seedDir.empty() || out.empty() == texts.empty()) return Usage();
    if (version < 0 || version > dbbuilder::kCurrentVersion) {
        std::cerr << "dbbuilder: --version takes 0 to " << dbbuilder::kCurrentVersion << "\n";
        return 2;
    }

    try {
        if (!engine::Settings::Load(settings)) {
            std::cerr << "dbbuilder: cannot read the settings file " << settings << "\n";
            return 1;
        }
        const std::string key = engine::Settings::Get("security.key");
        if (key.size() != 13) {
            std::cerr << "dbbuilder: the setting security.key must be a 13-character text\n";
            return 1;
        }
        engine::Random::InitState(kRandomSeed);
        const dbbuilder::SeedData seed = dbbuilder::SeedData::Load(seedDir);
        if (!texts.empty()) {
            dbbuilder::UpdateTextWriter::WriteAll(seed, texts);
            std::cout << "dbbuilder: update texts written to " << texts << "\n";
        } else {
            auto size = dbbuilder::DatabaseWriter::Write(seed.StateAt(version), out);
            std::cout << "dbbuilder: " << out << " (data version " << version << ", " << size << " bytes)\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "dbbuilder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
