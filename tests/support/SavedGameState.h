#pragma once
// Every stored field of the game state, kept by a test and put back after it.
#include <map>
#include <string>

#include "game/core/StaticValues.h"

namespace teststate {

class SavedGameState {
public:
    void Save() {
        for (const auto& k : StaticValues::KeyVocabulary()) values_[k.key] = k.write();
    }
    void Restore() const {
        for (const auto& k : StaticValues::KeyVocabulary()) k.read(values_.at(k.key));
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace teststate
