// Tiny Hunspell dictionary pairs written by the checks tests into a fresh temporary folder:
// "tiny_utf8" (UTF-8, English and Polish words), "tiny_pl" (ISO8859-2 bytes, Polish words)
// and "tiny_other" (UTF-8, a second English dictionary).
#pragma once

#include "support/TempDir.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace orvane::test {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Returns the folder, without a trailing delimiter.
inline std::string WriteTinyDictionaries() {
    const std::string folder = MakeTempFolder("orvane-spell");
    WriteBytes(folder + "/tiny_utf8.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwząćęłńóśźż\n");
    WriteBytes(folder + "/tiny_utf8.dic", "6\nhello\nworld\nvalue\nget\nzażółć\njaźń\n");
    // zażółć, gęślą, jaźń, łódź and the Polish letters of the TRY line, in ISO-8859-2 bytes.
    WriteBytes(folder + "/tiny_pl.aff", "SET ISO8859-2\nTRY esianrtolcdugmphbyfvkwz"
                                        "\xb1\xe6\xea\xb3\xf1\xf3\xb6\xbc\xbf\n");
    WriteBytes(folder + "/tiny_pl.dic", "4\nza\xbf\xf3\xb3\xe6\ng\xea\xb6l\xb1\nja\xbc\xf1\n"
                                        "\xb3\xf3"
                                        "d\xbc\n");
    WriteBytes(folder + "/tiny_other.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n");
    WriteBytes(folder + "/tiny_other.dic", "3\nhallo\nwordy\nParis\n");
    return folder;
}

} // namespace orvane::test
