// Writes the hostile files into a directory, one file each, as the fuzz
// target's seed corpus: write_hostile_seeds DIR

#include "hostile_files.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    for (const SHostileFile& file : HostileFiles()) {
        const std::string bytes = file.m_make();
        std::ofstream out(std::string(argv[1]) + "/" + file.m_szName, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) {
            std::fprintf(stderr, "cannot write %s/%s\n", argv[1], file.m_szName);
            return 1;
        }
    }
    return 0;
}
