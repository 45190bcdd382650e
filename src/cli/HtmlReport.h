// The HTML report of orvane-cli: one self-contained page (no network, no other files) with a
// summary by check and rule, the findings by file with a filter, and for every TabOrder and
// access-key finding an SVG picture of its form part, the desktop application's picture.
#pragma once

#include "cli/ReportWriters.h"
#include "engine/FormPicture.h"

#include <string>

namespace orvane {

// Report.Pictures, when not empty, is parallel to Findings: the picture content of each (no
// controls: none).
std::string HtmlReport(const TReport& report);

// The picture as an SVG element of width x height pixels, in the suggested or the current tab
// order, its texts in a sans-serif font of 11 pixels.
std::string PictureSvg(const TPreviewContent& content, bool suggested, int width, int height);

// The size an SVG picture of the content gets: the form's own size within a margin, made
// smaller to fit 560 x 360 pixels.
void PictureSize(const TPreviewContent& content, int& width, int& height);

} // namespace orvane
