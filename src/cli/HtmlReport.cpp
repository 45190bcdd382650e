// The self-contained HTML report with SVG pictures of the forms.
#include "cli/HtmlReport.h"

#include "OrvaneVersion.h"
#include "base/Paths.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "cli/FindingIdentity.h"
#include "engine/FindingText.h"
#include "engine/Rules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace orvane {

namespace {

// Writes a report as one HTML page with its style, script and SVG pictures inline. HtmlReport
// counts the findings per rule, groups them by file and appends the page from top to bottom to a
// single string. For a finding with picture content it asks PictureSize for the pixel size and
// PictureSvg for the drawing, which LayOutPicture arranges using the text widths of TSvgFont. In
// the browser the script filters by matching the data attributes of the check boxes with those of
// the findings.
constexpr int maxPictureWidth = 560;
constexpr int maxPictureHeight = 360;
// Goes into the font-size attribute only. The numbers in TSvgFont are pixels for this size, so
// change both together, or labels are laid out for a width they do not have.
constexpr double fontSize = 11;

// The widths of a common sans-serif face at 11 pixels, a little generous so that a label the
// layout lets stand fits in the browser's face as well.
class TSvgFont : public TPictureFont {
public:
    // Adds one width per code point, not per byte. The order of the tests matters: "I", "M" and
    // "W" are caught before the range A to Z. "File" gives 7.5 + 3.5 + 3.5 + 6.5 = 21.
    double Width(std::string_view text) const override {
        double width = 0;
        for (size_t at = 0; at < text.size();) {
            size_t length = 1;
            const std::int32_t c = DecodeUtf8At(text, at, length);
            at += length;
            if (c == ' ' || c == 'i' || c == 'l' || c == 'j' || c == 'I' || c == '.' || c == ',' ||
                c == '\'' || c == '|' || c == '!' || c == ':')
                width += 3.5;
            else if (c == 'f' || c == 't' || c == 'r' || c == '"' || c == '(' || c == ')')
                width += 4.5;
            else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
                width += 9.5;
            else if (c >= 'A' && c <= 'Z')
                width += 7.5;
            else
                width += 6.5;
        }
        return width;
    }
    double Height() const override { return 13; }
    double Ascent() const override { return 10; }
    double UnderlinePos() const override { return 2; }
};

// At most six significant digits and no trailing zeros: 13.0 becomes "13", 10.5 stays "10.5" and a
// third becomes "0.333333".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Color(const TPicColor& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
    return text;
}

// The inset moves the rectangle without shrinking it. SVG centres a stroke on the edge, so Left 10
// with inset 0.5 puts a one-pixel line exactly on the pixel from 10 to 11, where 10 alone would
// spread it over two.
std::string RectAttributes(const TPicRect& rect, double inset) {
    return "x=\"" + Number(rect.Left + inset) + "\" y=\"" + Number(rect.Top + inset) +
           "\" width=\"" + Number(rect.Width) + "\" height=\"" + Number(rect.Height) + "\"";
}

std::string Line(const TPicPoint& from, const TPicPoint& to) {
    return "x1=\"" + Number(from.X) + "\" y1=\"" + Number(from.Y) + "\" x2=\"" + Number(to.X) +
           "\" y2=\"" + Number(to.Y) + "\"";
}

// These are class names the style block selects by, such as .sev.error; the visible label and the
// data attribute come from SeverityText instead.
const char* SeverityClass(TFindingSeverity severity) {
    switch (severity) {
    case fsError:
        return "error";
    case fsWarning:
        return "warning";
    case fsInfo:
        break;
    }
    return "info";
}

const char* const style = R"(
body { font-family: system-ui, sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin-bottom: 0.2em; }
h2 { font-size: 1.15em; margin-top: 1.6em; }
h3 { font-size: 1em; margin: 1.2em 0 0.4em; font-family: ui-monospace, monospace; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; }
td.n { text-align: right; }
tr.check th { background: #eee; }
.filter { position: sticky; top: 0; background: #fff; padding: 0.5em 0; border-bottom: 1px solid #ccc; }
.filter label { margin-right: 1em; }
.finding { margin: 0.3em 0 0.3em 1em; }
.sev { display: inline-block; min-width: 4.5em; font-weight: bold; }
.sev.error { color: #b00; } .sev.warning { color: #a60; } .sev.info { color: #357; }
.rule, .line, .ctx { color: #666; }
figure { display: inline-block; margin: 0.4em 1em 0.4em 0; vertical-align: top; }
figcaption { font-size: 0.85em; color: #555; }
svg { border: 1px solid #ddd; background: #fff; }
pre { margin: 0.2em 0; white-space: pre-wrap; }
)";

// Shows the findings whose severity and check are ticked and whose text holds the search;
// a file without such findings is hidden; the labels count what is shown.
const char* const script = R"(
(function () {
  var boxes = document.querySelectorAll('.filter input[type=checkbox]');
  var search = document.getElementById('search');
  var findings = document.querySelectorAll('.finding');
  function ticked(kind) {
    var on = {};
    document.querySelectorAll('.filter input[data-' + kind + ']').forEach(function (box) {
      on[box.getAttribute('data-' + kind)] = box.checked;
    });
    return on;
  }
  function update() {
    var severities = ticked('severity'), checks = ticked('check');
    var text = search.value.toLowerCase();
    var shown = 0;
    findings.forEach(function (f) {
      var show = severities[f.dataset.severity] && checks[f.dataset.check] &&
        (text === '' || f.textContent.toLowerCase().indexOf(text) >= 0);
      f.style.display = show ? '' : 'none';
      if (show) shown++;
    });
    document.querySelectorAll('section.file').forEach(function (s) {
      var any = Array.prototype.some.call(s.querySelectorAll('.finding'), function (f) {
        return f.style.display !== 'none';
      });
      s.style.display = any ? '' : 'none';
    });
    document.getElementById('shown').textContent = shown + ' of ' + findings.length + ' shown';
  }
  boxes.forEach(function (box) { box.addEventListener('change', update); });
  search.addEventListener('input', update);
  update();
})();
)";

} // namespace

// One scale for both directions keeps the proportions, and the 1.0 among the candidates keeps
// small forms from being enlarged. An extent of 1120 by 400 gives 0.5 and 0.9; the smaller wins,
// so the picture is 560 by 200 with the margin added on each side, on top of the limits. The max
// with 1 keeps an empty extent from dividing by zero.
void PictureSize(const TPreviewContent& content, int& width, int& height) {
    const TPicRect extent = ContentExtent(content);
    const double scale = std::min({1.0, double(maxPictureWidth) / std::max(1, extent.Width),
                                   double(maxPictureHeight) / std::max(1, extent.Height)});
    width = int(extent.Width * scale) + 2 * PictureMargin;
    height = int(extent.Height * scale) + 2 * PictureMargin;
}

// SVG paints in document order, so the layers are written from back to front: boxes with their
// labels, frames, arrows, badges. The viewBox equals the pixel size, so the coordinates from
// LayOutPicture are pixels.
std::string PictureSvg(const TPreviewContent& content, bool suggested, int width, int height) {
    const TPicture picture = LayOutPicture(content, suggested, {0, 0, width, height}, TSvgFont());
    std::string svg = "<svg width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + ' ' +
                      std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"" +
                      Number(fontSize) + "\" role=\"img\">\n";
    for (const TPictureBox& box : picture.Boxes) {
        // Lines of one pixel on the pixel grid, as the desktop application draws them.
        svg += "<rect " + RectAttributes(box.Rect, 0.5) + " fill=\"" + Color(box.Fill) +
               "\" stroke=\"" + Color(box.Stroke) + "\"/>\n";
        if (!box.Label.empty())
            svg += "<text x=\"" + Number(box.Origin.X) + "\" y=\"" + Number(box.Origin.Y) +
                   "\" fill=\"" + Color(box.Ink) + "\">" + XmlEscape(box.Label) + "</text>\n";
        if (box.HasKey)
            svg += "<line " + Line(box.KeyFrom, box.KeyTo) + " stroke=\"" + Color(box.Ink) +
                   "\" stroke-width=\"2\" class=\"key\"/>\n";
    }
    for (const TPicRect& frame : picture.Frames)
        svg += "<rect " + RectAttributes(frame, 0) + " fill=\"none\" stroke=\"" +
               Color(PictureColors::Wrong) + "\" stroke-width=\"3\" class=\"frame\"/>\n";
    for (const TPictureArrow& arrow : picture.Arrows) {
        const std::string color = Color(arrow.Color);
        svg += "<line " + Line(arrow.From, arrow.To) + " stroke=\"" + color + "\" stroke-width=\"" +
               Number(arrow.Width) + "\" stroke-linecap=\"round\"/>\n";
        svg += "<polygon points=\"";
        for (const TPicPoint& corner : arrow.Head)
            svg += Number(corner.X) + ',' + Number(corner.Y) + ' ';
        // Each corner is followed by a space, and the last space becomes the closing quote. This
        // needs at least one corner, as otherwise the opening quote would be overwritten.
        svg.back() = '"';
        svg += " fill=\"" + color + "\"/>\n";
    }
    for (const TPictureBadge& badge : picture.Badges) {
        svg += "<circle cx=\"" + Number(badge.Rect.CenterX()) + "\" cy=\"" +
               Number(badge.Rect.CenterY()) + "\" r=\"" + Number(badge.Rect.Width / 2.0) +
               "\" fill=\"" + Color(badge.Fill) + "\"/>\n";
        svg += "<text x=\"" + Number(badge.Rect.CenterX()) + "\" y=\"" +
               Number(badge.Rect.CenterY()) +
               "\" text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"" +
               Color(PictureColors::BadgeText) + "\">" + XmlEscape(badge.Text) + "</text>\n";
    }
    return svg + "</svg>";
}

// Each finding needs a Rule, and report.Pictures has to be empty or hold one entry per finding in
// the same order, since both are reached by the same index. Paths, messages, contexts and details
// go through XmlEscape; rule ids, rule names and category texts are appended as they are and must
// stay free of markup characters.
std::string HtmlReport(const TReport& report) {
    // The summary: per rule, the findings of each severity, rules in the table's order.
    std::map<size_t, std::array<int, 3>> counts;
    std::array<int, 3> totals{};
    for (const TFinding* finding : report.Findings) {
        // The severity is the array index, so its three values must be 0, 1 and 2. A rule's first
        // finding creates its row with zeros; a rule without findings has no row in the table
        // below.
        ++counts[RuleIndex(*finding->Rule)][finding->Severity];
        ++totals[finding->Severity];
    }
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Orvane report: " +
                       XmlEscape(ExtractFileName(report.Path)) + "</title>\n<style>" + style +
                       "</style>\n</head>\n<body>\n";
    html += "<h1>Orvane report</h1>\n<p>" + XmlEscape(report.Path) + "<br>" +
            std::to_string(report.CheckedFiles.size()) + " files checked, " +
            std::to_string(report.Findings.size()) +
            " findings: " + std::to_string(totals[fsError]) + " errors, " +
            std::to_string(totals[fsWarning]) + " warnings, " + std::to_string(totals[fsInfo]) +
            " info. Orvane " + ORVANE_VERSION + ".</p>\n";

    html += "<h2>Summary</h2>\n<table class=\"summary\">\n<tr><th>Rule</th><th>Name</th>"
            "<th>Errors</th><th>Warnings</th><th>Info</th></tr>\n";
    // Equals no category, so the first row gets a heading. A heading is written when the category
    // changes, so it comes once per category only while the rules of a category are adjacent in
    // AllRules.
    int lastCategory = -1;
    for (const auto& [index, bySeverity] : counts) {
        const TRule& rule = *AllRules()[index];
        if (rule.Category != lastCategory) {
            lastCategory = rule.Category;
            html += "<tr class=\"check\"><th colspan=\"5\">" +
                    std::string(CategoryText(rule.Category)) + "</th></tr>\n";
        }
        html += "<tr><td>" + std::string(rule.Id) + "</td><td title=\"" +
                XmlEscape(rule.ShortDescription) + "\">" + rule.Name + "</td>";
        for (TFindingSeverity severity : {fsError, fsWarning, fsInfo})
            html += "<td class=\"n\">" + std::to_string(bySeverity[severity]) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";

    // The filter: severities, the checks that have findings, and a search.
    html += "<h2>Findings by file</h2>\n<div class=\"filter\">";
    // The script looks up each finding's data-severity among these exact strings, so both sides
    // have to use SeverityText.
    for (TFindingSeverity severity : {fsError, fsWarning, fsInfo})
        html += "<label><input type=\"checkbox\" checked data-severity=\"" +
                std::string(SeverityText(severity)) + "\"> " + SeverityText(severity) + "</label>";
    std::vector<TFindingCategory> categories;
    for (const TFinding* finding : report.Findings)
        if (std::find(categories.begin(), categories.end(), finding->Category) == categories.end())
            categories.push_back(finding->Category);
    std::sort(categories.begin(), categories.end());
    for (TFindingCategory category : categories)
        html += "<label><input type=\"checkbox\" checked data-check=\"" +
                std::string(CategoryText(category)) + "\"> " + CategoryText(category) + "</label>";
    // This count stands when scripts are off, as nothing is hidden then; otherwise update()
    // rewrites it while the page loads.
    html += "<input type=\"search\" id=\"search\" placeholder=\"Search\"> <span id=\"shown\">" +
            std::to_string(report.Findings.size()) + " of " +
            std::to_string(report.Findings.size()) + " shown</span></div>\n";

    // The files in the order their first finding comes; run-wide findings first.
    std::vector<std::string> files;
    // Holds indices, not pointers, because the pictures and MessageWithSuggestions go by a
    // finding's position in report.Findings.
    std::map<std::string, std::vector<size_t>> byFile;
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const std::string& file = report.Findings[i]->FileName;
        auto [it, added] = byFile.try_emplace(file);
        // The map iterates in name order, so files keeps the order of first sight; added is true
        // once per name, which keeps files free of duplicates.
        if (added) files.push_back(file);
        it->second.push_back(i);
    }
    std::stable_partition(files.begin(), files.end(),
                          [](const std::string& file) { return file.empty(); });
    for (const std::string& file : files) {
        html += "<section class=\"file\">\n<h3>" +
                XmlEscape(file.empty() ? std::string("(the run)")
                                       : PortableRelativeName(report.BaseDir, file)) +
                "</h3>\n";
        for (size_t i : byFile[file]) {
            const TFinding& finding = *report.Findings[i];
            // The script's check boxes filter by these two attributes; its search reads the text
            // content instead, which takes in the rule name, the context and the details.
            html += "<div class=\"finding\" data-severity=\"" +
                    std::string(SeverityText(finding.Severity)) + "\" data-check=\"" +
                    CategoryText(finding.Category) + "\">\n<span class=\"sev " +
                    SeverityClass(finding.Severity) + "\">" + SeverityText(finding.Severity) +
                    "</span> ";
            if (finding.Line > 0)
                html += "<span class=\"line\">line " + std::to_string(finding.Line) + "</span> ";
            html += XmlEscape(MessageWithSuggestions(report, i));
            if (!finding.Context.empty())
                html += " <span class=\"ctx\">[" + XmlEscape(finding.Context) + "]</span>";
            html += " <span class=\"rule\">" + std::string(finding.Rule->Id) + ' ' +
                    finding.Rule->Name + "</span>\n";
            if (!finding.Details.empty())
                html += "<details><summary>Details</summary><pre>" + XmlEscape(finding.Details) +
                        "</pre></details>\n";
            // Pictures may be absent for the whole report or, when Controls is empty, for one
            // finding; the first test has to come before the index.
            if (!report.Pictures.empty() && !report.Pictures[i].Controls.empty()) {
                const TPreviewContent& content = report.Pictures[i];
                int width = 0, height = 0;
                PictureSize(content, width, height);
                // A non-empty Current marks tab order content, which gets two figures, present and
                // suggested; otherwise one picture frames the finding's controls.
                const bool path = !content.Current.empty();
                html += "<figure>" + PictureSvg(content, false, width, height) + "<figcaption>" +
                        (path ? "The tab order now: badges show the TabOrder values, the first "
                                "wrong step in red"
                              : "The controls of the finding framed in red, their access keys "
                                "underlined") +
                        "</figcaption></figure>\n";
                if (path)
                    html += "<figure>" + PictureSvg(content, true, width, height) +
                            "<figcaption>The order the layout suggests, with the values the "
                            "controls would get</figcaption></figure>\n";
            }
            html += "</div>\n";
        }
        html += "</section>\n";
    }
    // Stands at the end of the body because the script runs as soon as it is read and queries the
    // check boxes, findings and search field, which have to exist by then.
    html += "<script>" + std::string(script) + "</script>\n</body>\n</html>\n";
    return html;
}

} // namespace orvane
