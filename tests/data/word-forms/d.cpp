int Kind(int tag) {
    switch (tag) {
    case 1: // fixext 1
    case 2: // fixext 2
    case 4: // fixext 4
    case 8: // fixext 8
        return tag; // the concerend tag
    }
    return 0; // no concerend tag
}
// Each concerend kind is a fixed size;
// the concerend size follows.
