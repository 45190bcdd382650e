// Placeholder entry point until the command-line checker lands.
#include "OrvaneVersion.h"

#include <cstdio>

int main() {
    std::puts("orvane-cli " ORVANE_VERSION);
    return 0;
}
