/*
 * Picks one of two bakers by the first argument and the number of arguments. Exceptions from
 * either end up here as a message on the error stream.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/bake/AtlasBaker.h"
#include "tools/bake/IconBaker.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "atlas") {
            BakeAtlas(arguments[1], arguments[2]);
            return 0;
        }
        if (arguments.size() == 4 && arguments[0] == "icon") {
            BakeIcon(arguments[1], std::stoi(arguments[2]), arguments[3]);
            return 0;
        }
        std::cerr << "usage: brindlemoor-bake atlas FOLDER OUTPUT_FOLDER\n"
                     "       brindlemoor-bake icon SVG SIZE OUTPUT.png\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    // Wrong usage and a failed bake both end here, so a calling script sees either as a failure.
    return 1;
}
