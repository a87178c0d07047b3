// rescheck RESOURCES: checks every file under the resource folder against its format and that
// everything a file names (pictures, frames, clips, sheets, fonts, particle files) exists, as a
// file there or as generated placeholder art, that the art manifest is well-formed, and that the
// files the challenges read by name (the levels' XP, the bots' names and pictures) are there and
// hold what they read. Prints
// "<file>: <path inside it>: <what is wrong>" per problem and exits 1 on any.
//
// rescheck RESOURCES GENERATED: also checks every layout for what a player sees, over the
// placeholder art the build generated into GENERATED (tools/rescheck/LayoutRules.h): each layout
// in every state its sequences leave it, alone and on the host it stands on; and the screens the
// game's code puts together (the level's scenes, the store, the splash, the hub's and the
// loading overlay's animations, the map's page of cells), made through that code.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Checker.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: rescheck RESOURCES [GENERATED]\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (!std::filesystem::is_directory(argv[i])) {
            std::fprintf(stderr, "rescheck: %s is not a folder\n", argv[i]);
            return 2;
        }
    Checker c(argv[1]);
    if (argc == 3) c.checkLooks(std::filesystem::absolute(argv[2]).string());
    const std::vector<std::string> problems = c.run();
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("rescheck: %zu files, %zu problems\n", c.fileCount(), problems.size());
    return problems.empty() ? 0 : 1;
}
