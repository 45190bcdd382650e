// The HTML report: its parts over a fixed set of findings and pictures, the SVG of a picture
// as the core lays it out, and the real program's page opened in headless Chromium.
#include "cli/HtmlReport.h"

#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "engine/ProjectCheck.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Two edits, tabbed against the layout; a label that takes no focus.
TPreviewContent TabContent() {
    TPreviewContent content;
    content.Controls = {{"lblName", "Name", 0, {8, 8, 60, 13}, -1, false, false},
                        {"edA", "", -1, {80, 8, 120, 21}, 1, true, false},
                        {"edB", "", -1, {80, 40, 120, 21}, 0, true, false}};
    content.Current = {2, 1};
    content.Suggested = {1, 2};
    content.FirstWrong = 0;
    return content;
}

TEST(HtmlReportTest, PictureSvgDrawsTheCoresShapes) {
    const std::string svg = PictureSvg(TabContent(), false, 212, 73);
    EXPECT_TRUE(svg.starts_with("<svg width=\"212\" height=\"73\" viewBox=\"0 0 212 73\""));
    EXPECT_EQ(Count(svg, "<rect "), 3u + 1u) << "three controls and the wrong first one framed";
    EXPECT_EQ(Count(svg, "class=\"frame\""), 1u);
    EXPECT_EQ(Count(svg, "<circle "), 2u);
    EXPECT_EQ(Count(svg, "<polygon "), 1u) << "one step";
    // The label's caption with its key underlined, in grey on grey: it takes no focus.
    EXPECT_NE(svg.find("fill=\"#808080\">Name</text>"), std::string::npos) << svg;
    EXPECT_EQ(Count(svg, "class=\"key\""), 1u);
    EXPECT_NE(svg.find("fill=\"#d7d7d7\" stroke=\"#a5a5a5\""), std::string::npos);
    // The wrongly first badge is red with TabOrder 0; in the suggested order all are blue.
    EXPECT_NE(svg.find("fill=\"#d21e1e\"/>\n<text"), std::string::npos) << svg;
    const std::string suggested = PictureSvg(TabContent(), true, 212, 73);
    EXPECT_EQ(suggested.find("#d21e1e"), std::string::npos);
    EXPECT_EQ(svg.find("http"), std::string::npos) << "no namespace to fetch, nothing outside";
}

TEST(HtmlReportTest, PageHoldsSummaryFilesAndPictures) {
    TFindingList list;
    list.Add(RuleTabOrderVisualOrder, "/p/forms/F1.dfm", 5, "F1: TForm1",
             "TabOrder differs from the visual order");
    TFinding& word = list.Add(RuleUnknownWord, "/p/a.cpp", 3, "comment", "Unknown word \"<teh>\"");
    word.Details = "Text: <teh> & more";
    list.Add(RuleDictionaryProblem, "", 0, "dictionary", "libhunspell not found");
    list.Add(RuleTabOrderGap, "/p/forms/F1.dfm", 1, "F1: TForm1", "Gap");
    TReport report;
    report.Path = "/p/App.cbproj";
    report.BaseDir = "/p/";
    report.CheckedFiles = {"/p/a.cpp", "/p/forms/F1.dfm"};
    for (int i = 0; i < list.Count(); ++i)
        report.Findings.push_back(&list[i]);
    report.Pictures = {TabContent(), {}, {}, {}};
    const std::string html = HtmlReport(report);

    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
    EXPECT_NE(html.find("2 files checked, 4 findings: 1 errors, 2 warnings, 1 info."),
              std::string::npos);
    // Summary rows by check, then rule, in the rule table's order.
    EXPECT_NE(html.find("<tr class=\"check\"><th colspan=\"5\">TabOrder</th></tr>\n<tr><td>"
                        "ORV1002</td>"),
              std::string::npos);
    EXPECT_LT(html.find("<td>ORV1002</td>"), html.find("<td>ORV1003</td>"));
    EXPECT_LT(html.find("<td>ORV1003</td>"), html.find("<td>ORV2001</td>"));
    // The run's findings first, then the files in the order of their first finding.
    EXPECT_LT(html.find("<h3>(the run)</h3>"), html.find("<h3>forms/F1.dfm</h3>"));
    EXPECT_LT(html.find("<h3>forms/F1.dfm</h3>"), html.find("<h3>a.cpp</h3>"));
    // Texts escaped; details kept.
    EXPECT_NE(html.find("Unknown word &quot;&lt;teh&gt;&quot;"), std::string::npos);
    EXPECT_NE(html.find("<pre>Text: &lt;teh&gt; &amp; more</pre>"), std::string::npos);
    // The TabOrder finding with a picture gets the current and the suggested order.
    EXPECT_EQ(Count(html, "<svg "), 2u);
    EXPECT_EQ(Count(html, "<div class=\"finding\""), 4u);
    EXPECT_NE(html.find("data-check=\"Spelling\"> Spelling</label>"), std::string::npos);
    // Self-contained: nothing is fetched.
    for (const char* outside : {"http:", "https:", " src=", "<link", "@import", "url("}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(html.find(outside), std::string::npos);
    }
}

std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The program's page for a form with a TabOrder finding and one with an access-key clash,
// loaded by a real browser: its script runs (the count it writes is there) and both pictures
// are in the document. ORVANE_KEEP_HTML=folder keeps the page and screenshots there.
TEST(HtmlReportProgramTest, ChromiumShowsThePictures) {
    if (Shell("command -v chromium >/dev/null 2>&1").first != 0)
        GTEST_SKIP() << "chromium is not installed (package chromium)";
    const fs::path dir = fs::temp_directory_path() / ("orvane_html_" + std::to_string(getpid()));
    fs::remove_all(dir);
    WriteFile(dir / "p/Order.dfm",
              "object frmOrder: TfrmOrder\n"
              "  Left = 0\n  Top = 0\n  ClientWidth = 320\n  ClientHeight = 150\n"
              "  object lblName: TLabel\n    Left = 8\n    Top = 12\n    Width = 60\n"
              "    Height = 15\n    Caption = '&Name:'\n    FocusControl = edName\n  end\n"
              "  object edName: TEdit\n    Left = 80\n    Top = 8\n    Width = 200\n"
              "    Height = 23\n    TabOrder = 2\n  end\n"
              "  object edCity: TEdit\n    Left = 80\n    Top = 40\n    Width = 200\n"
              "    Height = 23\n    TabOrder = 0\n  end\n"
              "  object btnOK: TButton\n    Left = 120\n    Top = 100\n    Width = 75\n"
              "    Height = 25\n    Caption = 'OK'\n    TabOrder = 1\n  end\n"
              "end\n");
    WriteFile(dir / "p/Keys.dfm",
              "object frmKeys: TfrmKeys\n"
              "  Left = 0\n  Top = 0\n  ClientWidth = 300\n  ClientHeight = 120\n"
              "  object btnFind: TButton\n    Left = 8\n    Top = 8\n    Width = 90\n"
              "    Height = 25\n    Caption = '&Find'\n    TabOrder = 0\n  end\n"
              "  object cbFilter: TCheckBox\n    Left = 8\n    Top = 48\n    Width = 150\n"
              "    Height = 17\n    Caption = '&Filter'\n    TabOrder = 1\n  end\n"
              "end\n");
    const fs::path page = dir / "report.html";
    const std::string cli = "'" + std::string(ORVANE_BIN_DIR) + "/orvane-cli' --quiet --config '" +
                            (dir / "none.cfg").string() + "' --check taborder,keys --format html" +
                            " --output '" + page.string() + "' '" + (dir / "p").string() + "'";
    ASSERT_EQ(Shell(cli).first, 1);

    const std::string chromium =
        "chromium --headless --no-sandbox --disable-gpu --disable-background-networking "
        "--disable-component-update --disable-sync --no-first-run --user-data-dir='" +
        (dir / "profile").string() + "' ";
    const auto [status, dom] =
        Shell(chromium + "--dump-dom 'file://" + page.string() + "' 2>/dev/null");
    ASSERT_EQ(status, 0);
    // The script ran: the count it writes counts the findings.
    const size_t findings = Count(dom, "<div class=\"finding\"");
    EXPECT_GE(findings, 2u);
    EXPECT_NE(dom.find(std::to_string(findings) + " of " + std::to_string(findings) + " shown"),
              std::string::npos);
    // Every TabOrder finding twice (its current and suggested order), the clash once with the
    // keys of Find and Filter.
    EXPECT_GE(Count(dom, "<svg "), 3u);
    EXPECT_NE(dom.find("<text x=\"13\""), std::string::npos) << "labels drawn at the left";
    EXPECT_NE(dom.find(">btnFind "), std::string::npos);
    EXPECT_GE(Count(dom, "class=\"key\""), 2u + 2u);
    EXPECT_NE(dom.find(">Order.dfm</h3>"), std::string::npos);
    EXPECT_NE(dom.find(">Keys.dfm</h3>"), std::string::npos);

    if (const char* keep = std::getenv("ORVANE_KEEP_HTML")) {
        fs::copy_file(page, fs::path(keep) / "report.html", fs::copy_options::overwrite_existing);
        Shell(chromium + "--window-size=1100,1400 --screenshot='" +
              (fs::path(keep) / "report.png").string() + "' 'file://" + page.string() +
              "' >/dev/null 2>&1");
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace orvane
