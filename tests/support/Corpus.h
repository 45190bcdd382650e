// The real-world corpus that some tests measure against. It lives outside the repository, so
// those tests skip with a message when it is absent; ORVANE_CORPUS_DIR in the environment
// points them at another copy (or at nothing, to see the skip).
#pragma once

#include <cstdlib>
#include <filesystem>

namespace orvane::test {

inline std::filesystem::path CorpusDir() {
    if (const char* dir = std::getenv("ORVANE_CORPUS_DIR"); dir && *dir) return dir;
    return ORVANE_CORPUS_DIR;
}

} // namespace orvane::test

// Declares var as the corpus folder sub and skips the test when that folder is absent.
#define ORVANE_REQUIRE_CORPUS(var, sub)                                                            \
    const std::filesystem::path var = ::orvane::test::CorpusDir() / (sub);                         \
    if (!std::filesystem::is_directory(var))                                                       \
    GTEST_SKIP() << "corpus folder " << var << " is absent (it lives outside the repository)"
