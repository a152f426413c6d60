// The test binary takes only sources below tests/, so the builder's own sources (all but its
// main) are compiled into it here, once.
#include "tools/dbbuilder/CellScrambler.cpp"
#include "tools/dbbuilder/DatabaseWriter.cpp"
#include "tools/dbbuilder/SeedData.cpp"
#include "tools/dbbuilder/TableLayout.cpp"
#include "tools/dbbuilder/UpdatePlan.cpp"
#include "tools/dbbuilder/UpdateTextWriter.cpp"
