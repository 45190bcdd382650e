// The project vocabulary: harvested identifiers and the typo test that keeps misspelt ones
// reported.
#include "checks/spelling/Vocabulary.h"

#include "base/TextUtils.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/WordForms.h"
#include "dfm/DfmParser.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

constexpr size_t MinPartLength = 3;
constexpr size_t MinTypoLength = 6;
// A plural of four letters ("thes") is more often a slip than a project word.
constexpr size_t MinPluralLength = 4;
constexpr int MinTermFiles = 3;
constexpr int MinTermCount = 4;

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigitChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '$';
}
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

std::uint64_t HashOf(std::string_view text) {
    const std::uint64_t hash = std::hash<std::string_view>{}(text);
    return hash == 0 ? 1 : hash;
}

// HashOf(FoldCase(text)), without building the folded text for short ASCII, nearly every
// identifier.
std::uint64_t FoldedHashOf(std::string_view text) {
    std::array<char, 64> folded;
    if (text.size() > folded.size()) return HashOf(FoldCase(text));
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return HashOf(FoldCase(text));
        folded[i] = AsciiLower(text[i]);
    }
    return HashOf(std::string_view(folded.data(), text.size()));
}

} // namespace

bool TVocabulary::THashSet::Contains(std::uint64_t hash) const {
    if (FSlots.empty()) return false;
    const size_t mask = FSlots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        if (FSlots[i] == hash) return true;
        if (FSlots[i] == 0) return false;
    }
}

bool TVocabulary::THashSet::Insert(std::uint64_t hash) {
    // Kept at most half full, so probes stay short.
    if (2 * (FCount + 1) > FSlots.size()) {
        std::vector<std::uint64_t> old(std::max<size_t>(1024, 2 * FSlots.size()), 0);
        old.swap(FSlots);
        FCount = 0;
        for (std::uint64_t item : old) {
            if (item != 0) Insert(item);
        }
    }
    const size_t mask = FSlots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        if (FSlots[i] == hash) return false;
        if (FSlots[i] == 0) {
            FSlots[i] = hash;
            ++FCount;
            return true;
        }
    }
}

void TVocabulary::THashSet::Clear() {
    FSlots.clear();
    FCount = 0;
}

void TVocabulary::AddIdentifier(std::string_view Identifier) {
    if (Identifier.size() < MinPartLength) return;
    const std::uint64_t hash = HashOf(Identifier);
    std::uint64_t& recent = FRecent[hash % FRecent.size()];
    if (recent == hash) return;
    recent = hash;
    if (!FSeen.Insert(hash)) return;
    // The identifier as a whole only when it could be a word: a word that is judged holds no
    // digit, underscore or other ASCII mark but the apostrophe ("m_name", "utf8" are parts
    // only). Most identifiers of C code hold one, and each insert costs a cache miss.
    bool wordLike = true;
    // Parts: runs of letters, cut before an upper-case letter that follows a lower-case one
    // and before the last capital of a run of capitals followed by lower case (HTTPServer).
    size_t start = 0;
    const auto flush = [&](size_t end) {
        if (end > start && end - start >= MinPartLength && end - start < Identifier.size())
            FWords.Insert(FoldedHashOf(Identifier.substr(start, end - start)));
        start = end;
    };
    for (size_t i = 0; i < Identifier.size(); ++i) {
        const char c = Identifier[i];
        if (!IsLower(c) && !IsUpper(c) && static_cast<unsigned char>(c) < 0x80) {
            wordLike = wordLike && c == '\'';
            flush(i);
            start = i + 1;
            continue;
        }
        if (i > start && IsUpper(c) &&
            (IsLower(Identifier[i - 1]) ||
             (IsUpper(Identifier[i - 1]) && i + 1 < Identifier.size() &&
              IsLower(Identifier[i + 1]))))
            flush(i);
    }
    flush(Identifier.size());
    if (!wordLike) return;
    FWords.Insert(FoldedHashOf(Identifier));
    // A class named the VCL's way names its thing without the T ("TTrackBar": trackbars).
    const std::string_view rest = Identifier.substr(1);
    if (Identifier[0] == 'T' && IsUpper(rest[0]) && rest.size() >= MinPartLength &&
        std::any_of(rest.begin(), rest.end(), IsLower))
        FWords.Insert(FoldedHashOf(rest));
}

bool TVocabulary::Contains(std::string_view Word) const {
    return FWords.Contains(FoldedHashOf(Word));
}

void TVocabulary::Clear() {
    FWords.Clear();
    FSeen.Clear();
    FRecent.fill(0);
    FVerdicts.clear();
}

bool TVocabulary::Excuses(const std::string& Word,
                          const std::function<bool(const std::string&)>& IsKnown) {
    if (const auto it = FVerdicts.find(Word); it != FVerdicts.end()) return it->second;
    // A plural or third person of a project word ("bigints", "codecvts") is excused with it,
    // unless that word is a dictionary word: the dictionary knows its right forms ("datas").
    const std::string stem = Word.substr(0, Word.size() - 1);
    const bool projectWord =
        Contains(Word) ||
        (Word.size() > MinPluralLength && Word.back() == 's' && Contains(stem) && !IsKnown(stem));
    const bool excused = projectWord && !LooksLikeTypo(Word, IsKnown);
    FVerdicts.emplace(Word, excused);
    return excused;
}

void HarvestFormNames(const TDfmObject& Root, TVocabulary& Vocabulary) {
    std::vector<const TDfmObject*> pending{&Root};
    while (!pending.empty()) {
        const TDfmObject& current = *pending.back();
        pending.pop_back();
        Vocabulary.AddIdentifier(current.Name);
        Vocabulary.AddIdentifier(current.ClassName);
        for (const auto& prop : current.Props) {
            const std::string& value = prop->Value;
            if (prop->ValueKind == vkPlain && !value.empty() && !IsDigitChar(value[0]))
                Vocabulary.AddIdentifier(value);
        }
        for (const auto& child : current.Children)
            pending.push_back(child.get());
    }
}

void DropProjectWords(TFindingList& Findings, TVocabulary& Vocabulary, TSpellChecker& Checker) {
    if (Vocabulary.Count() == 0) return;
    const auto isKnown = [&Checker](const std::string& word) {
        return Checker.InDictionaries(word);
    };
    Findings.RemoveIf([&](const TFinding& finding) {
        return finding.Rule == &RuleUnknownWord && Vocabulary.Excuses(finding.Word, isKnown);
    });
}

void DropProjectTerms(TFindingList& Findings, TSpellChecker& Checker) {
    struct TSeen {
        const std::string* LastFile = nullptr;
        int Files = 0;
        int Count = 0;
    };
    std::unordered_map<std::string, TSeen> seen; // by case-folded word
    for (int i = 0; i < Findings.Count(); ++i) {
        const TFinding& finding = Findings[i];
        if (finding.Rule != &RuleUnknownWord) continue;
        TSeen& word = seen[FoldCase(finding.Word)];
        ++word.Count;
        if (word.LastFile && *word.LastFile == finding.FileName) continue;
        word.LastFile = &finding.FileName.str();
        ++word.Files;
    }
    std::unordered_map<std::string, bool> terms;
    for (const auto& [word, item] : seen) {
        if (item.Files < MinTermFiles && item.Count < MinTermCount) continue;
        terms[word] = !IsOneEditFromKnown(word, [&Checker](const std::string& candidate) {
            return Checker.InMainDictionary(candidate);
        });
    }
    if (terms.empty()) return;
    Findings.RemoveIf([&](const TFinding& finding) {
        if (finding.Rule != &RuleUnknownWord) return false;
        const auto it = terms.find(FoldCase(finding.Word));
        return it != terms.end() && it->second;
    });
}

bool LooksLikeTypo(std::string_view Word, const std::function<bool(const std::string&)>& IsKnown) {
    if (Word.size() < MinTypoLength) return false;
    std::string w(Word);
    for (char c : w) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    std::string candidate;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        candidate = w;
        std::swap(candidate[i], candidate[i + 1]);
        if (candidate[i] != candidate[i + 1] && IsKnown(candidate)) return true;
        if (AsciiLower(w[i]) == AsciiLower(w[i + 1])) {
            candidate = w;
            candidate.erase(i, 1);
            if (IsKnown(candidate)) return true;
        }
    }
    for (size_t i = 0; i < w.size(); ++i) {
        candidate = w;
        candidate.insert(i, 1, w[i]);
        if (IsKnown(candidate)) return true;
        const char lower = AsciiLower(w[i]);
        if (!IsVowel(lower)) continue;
        for (char v : {'a', 'e', 'i', 'o', 'u'}) {
            if (v == lower) continue;
            candidate = w;
            candidate[i] = IsUpper(w[i]) ? static_cast<char>(v - 'a' + 'A') : v;
            if (IsKnown(candidate)) return true;
        }
    }
    return false;
}

} // namespace orvane
