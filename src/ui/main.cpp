// Placeholder entry point until the desktop application lands.
#include "OrvaneVersion.h"

#include <cstdio>

int main() {
    std::puts("orvane " ORVANE_VERSION);
    return 0;
}
