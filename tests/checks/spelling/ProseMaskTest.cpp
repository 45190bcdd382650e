// Masking of code inside comment lines: code tokens blanked byte for byte, prose kept.
#include "checks/spelling/ProseMask.h"

#include "checks/spelling/SourceText.h"

#include <gtest/gtest.h>
#include <vector>

using namespace orvane;

namespace {

// The words left after masking, blank-separated.
std::string Kept(std::string_view text) {
    const std::string masked = MaskCodeInComment(text);
    // Masking must replace each byte by one blank, so that positions in the masked text still
    // match the source. EXPECT is used because ASSERT would need a function returning void.
    EXPECT_EQ(masked.size(), text.size());
    std::string words;
    size_t pos = 0;
    while (pos < masked.size()) {
        const size_t start = masked.find_first_not_of(" \t", pos);
        // Only blanks are left, which is also how a fully masked line ends with an empty result.
        if (start == std::string::npos) break;
        size_t end = masked.find_first_of(" \t", start);
        // The last word has no blank after it, so it runs to the end of the text, and pos then
        // ends the loop.
        if (end == std::string::npos) end = masked.size();
        // Runs of blanks collapse to one here, so the table need not spell out how wide each
        // masked stretch is. The size check above covers the width.
        words += (words.empty() ? "" : " ") + masked.substr(start, end - start);
        pos = end;
    }
    return words;
}

} // namespace

TEST(ProseMaskTest, CodeTokensMaskedProseKept) {
    struct Case {
        const char* name;
        const char* text;
        const char* kept;
    };
    // Several rows come in pairs that mark a limit. An assignment closed by a semicolon is masked
    // whole, but in "set a->b = c when tehn ready" the c stays because a sentence goes on.
    // Brackets with a comma count as a list or interval, while "[see teh notes]" loses only the
    // token that holds the bracket. A code line with a single word left, such as "numer", is
    // blanked entirely; with "calls so tehn" left it is prose about code.
    const Case cases[] = {
        {"member access and prose", " Node->HasChildren is false when closing the windwo",
         "is false when closing the windwo"},
        {"scope and call", " calls std::sort(v) then teh rest", "calls then teh rest"},
        {"statement", " if (x) return; x = y; done", "if (x) return; y; done"},
        {"member through a dot", " obj.Method gets the vlaue.", "gets the vlaue."},
        {"include directive to the end", " #include <vector> whatever", ""},
        {"template brackets and operators", " std::vector<int> a == b && c", "a b c"},
        {"quoted single word", " RemoveFileName turns \"afile\" -> \"adir\"",
         "RemoveFileName turns"},
        {"quoted words of a sentence kept", " \"the quick\" brwn fox", "\"the quick\" brwn fox"},
        {"sentence end kept", " the end; really.", "the end; really."},
        {"every code character", " a|b x^y ~Foo v[i] {x} i++ a!=b n-=1 'c' ok tset", "ok tset"},
        {"plain prose untouched", " nothing to see here, moving on.",
         "nothing to see here, moving on."},
        {"attributes of an HTML tag", " <td nowrap valign=\"top\">[a]</td> teh", "teh"},
        {"name assigned to", " * SimpleTimeZone* pdt = new SimpleTimeZone(x); teh",
         "* SimpleTimeZone* new teh"},
        {"call statement with blanks in its arguments", " copy(target, tgtstr); then teh end",
         "then teh end"},
        {"call in prose is no statement", " f(a, wrod) is slow", "wrod) is slow"},
        {"code with one word among it", " simd_t<A> div(simd_t<A> numer,", ""},
        {"code with two words is prose about it", " A() calls B(), so tehn", "calls so tehn"},
        {"lists and intervals in square brackets",
         " in [0, urange / 2] or [first, last) or [a, b]: wrod", "in or or : wrod"},
        {"a bracketed aside without a comma stays prose", " [see teh notes] here",
         "teh notes] here"},
        {"code spans in backticks", " use `x + y` or `Foo`, not tehm", "use or not tehm"},
        {"a lone backtick stays prose", " it`s teh end", "it`s teh end"},
        {"commented-out block keeps its words", " virtual vodi SetUp() {", "virtual vodi"},
        {"an assignment that ends its statement", " it->total = lastrow - firstrow;", ""},
        {"an assignment in a sentence", " set a->b = c when tehn ready", "set c when tehn ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Kept(c.text), c.kept);
    }
}

TEST(ProseMaskTest, ScannerMasksInsteadOfSkippingWhenCodeAware) {
    // One line holds both a call that looks like code and a misspelt sentence, so skipping,
    // masking and plain reporting each give a different result.
    const std::string_view source = "// Node->Next(); then closing the windwo\nint x;\n";
    // Sets just the two switches under test and leaves the other options at their defaults. The
    // line number is put in front so that a report on a wrong line fails too.
    const auto comments = [&](bool codeAware, bool skip) {
        TSourceTextOptions options;
        options.CodeAware = codeAware;
        options.SkipCodeLikeComments = skip;
        std::vector<std::string> texts;
        ExtractSourceTexts(source, options,
                           [&](TSourceTextKind, std::int32_t line, std::string_view text) {
                               texts.push_back(std::to_string(line) + ":" + std::string(text));
                           });
        return texts;
    };
    // Without code awareness the line looks like code and is skipped whole.
    EXPECT_TRUE(comments(false, true).empty());
    // Fifteen blanks: the one after the slashes, thirteen for "Node->Next();" and the one before
    // "then". The prose keeps its column in the comment.
    EXPECT_EQ(comments(true, true),
              std::vector<std::string>{"1:" + std::string(15, ' ') + "then closing the windwo"});
    // Not skipping code-like comments means no masking either: the line as written.
    EXPECT_EQ(comments(true, false),
              std::vector<std::string>{"1: Node->Next(); then closing the windwo"});
}
