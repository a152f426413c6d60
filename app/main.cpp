#include <cstdio>

#include "engine/app/Settings.h"

int main(int argc, char** argv) {
    engine::Settings::Load(engine::Settings::DefaultPath());
    std::printf("korvand: nothing to run yet\n");
    return 0;
}
