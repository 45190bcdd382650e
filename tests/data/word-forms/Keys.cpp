// A table of key names, one capital letter before a known word; written for the spelling tests.
struct TKeyName {
    const char* Name;
    int Code;
};
const TKeyName kKeys[] = {{"Hstroke", 0x1A3}, {"Adiaeresis", 0xC4}, {"Sselect", 1}};
