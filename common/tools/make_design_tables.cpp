// Writes "kdTab.dat", "kdTab2.dat" and "RhoTab.dat" into the folder given.
#include "common/tools/design_table_maker.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_design_tables <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::pair<const char*, std::string> files[] = {
        {"kdTab.dat", common::tablemaker::kdTableText()},
        {"kdTab2.dat", common::tablemaker::kdTable2Text()},
        {"RhoTab.dat", common::tablemaker::rhoTableText()},
    };
    for (const auto& [name, text] : files) {
        std::ofstream f(folder + name, std::ios::binary | std::ios::trunc);
        f << text;
        if (!f) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    return 0;
}
