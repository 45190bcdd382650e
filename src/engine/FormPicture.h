// The picture of the form part that a TabOrder or access-key finding is about, computed once
// for every painter (the desktop application's preview, the HTML report's SVG): first the
// content (the controls of one container where the form file puts them, their captions and
// access keys, the tab path in the current and the suggested order), then the picture laid
// out in an area as shapes, colours included, that a painter draws as they are.
#pragma once

#include "checks/forms/FocusClasses.h"
#include "findings/Findings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TAppSettings;
class TDfmObject;
struct TTabOrderOptions;

struct TPicRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    double CenterX() const { return Left + Width / 2.0; }
    double CenterY() const { return Top + Height / 2.0; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const TPicRect&) const = default;
};

struct TPicPoint {
    double X = 0, Y = 0;
    bool operator==(const TPicPoint&) const = default;
};

struct TPicColor {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const TPicColor&) const = default;
};

struct TPreviewControl {
    std::string Name;
    std::string Caption; // UTF-8, as the form shows it: "&&" is "&", the key's "&" is gone
    int KeyIndex = -1;   // byte position of the access key's character in Caption; -1: none
    TPicRect Bounds;     // in form pixels, relative to the container
    int TabOrder = -1;   // -1: the control has none
    bool Focusable = false;
    bool Highlighted = false; // one of the controls the finding is about
};

struct TPreviewContent {
    std::vector<TPreviewControl> Controls;
    std::vector<int> Current;   // indexes into Controls, in TabOrder
    std::vector<int> Suggested; // the same controls in the order of the layout
    int FirstWrong = -1;        // first position where the two orders differ; -1 if none
};

// The content for the child controls of container; a FireMonkey form (options.Framework) is
// drawn from the rectangles its layout gives.
TPreviewContent PreviewOfContainer(const TDfmObject& container, const TTabOrderOptions& options);

// The content for an access-key finding: the container of the controls (the objects of root)
// whose captions it is about, with those framed; nested controls on their way are drawn in
// place, laid out and judged for focus as classes' framework does. Empty when there is no
// container holding them.
TPreviewContent PreviewOfAccessKeys(const TDfmObject& root,
                                    const std::vector<const TDfmObject*>& controls,
                                    const TFocusClasses& classes = TFocusClasses());

// The content for a finding in its form file's tree: a TabOrder finding shows its container,
// a duplicate or dead access key its controls, both in options' framework. False for other findings
// and for objects not in this file.
bool PreviewOfFinding(const TFinding& finding, const TDfmObject& root,
                      const TTabOrderOptions& options, TPreviewContent& content);

// The same for a finding's form file read again now, as the run reads it (merged with its
// ancestors and frames), with the settings' code page and TabOrder options. False as well when the
// file cannot be read now: a file that changed or went away since simply shows no picture.
bool PreviewOfFindingFile(const TFinding& finding, const TAppSettings& settings,
                          TPreviewContent& content);

// The first object of the tree, in file order, that match accepts; null when none does.
const TDfmObject* FindObject(const TDfmObject& root,
                             const std::function<bool(const TDfmObject&)>& match);

// The object of the tree whose findings carry context ("Name: Class"), or null.
const TDfmObject* FindByContext(const TDfmObject& root, const std::string& context);

// The painter's font, as the layout needs it: widths of UTF-8 texts and the line's measures,
// in the picture's pixels.
class TPictureFont {
public:
    virtual ~TPictureFont() = default;
    virtual double Width(std::string_view text) const = 0;
    virtual double Height() const = 0;
    virtual double Ascent() const = 0;
    virtual double UnderlinePos() const = 0; // below the baseline
};

// The room kept around the controls in a picture's area.
inline constexpr int PictureMargin = 10;

// The colours of the picture.
namespace PictureColors {
inline constexpr TPicColor Path{40, 100, 200};
inline constexpr TPicColor Wrong{210, 30, 30};
inline constexpr TPicColor Control{255, 255, 255};
inline constexpr TPicColor Unfocusable{215, 215, 215};
inline constexpr TPicColor UnfocusableFrame{165, 165, 165};
inline constexpr TPicColor Frame{90, 90, 90};
inline constexpr TPicColor Ink{0, 0, 0};
inline constexpr TPicColor GreyInk{128, 128, 128};
inline constexpr TPicColor BadgeText{255, 255, 255};
} // namespace PictureColors

// A control: its rectangle, filled and framed, and its label with the key underlined.
struct TPictureBox {
    TPicRect Rect;
    TPicColor Fill, Stroke, Ink;
    std::string Label; // UTF-8, elided to fit
    TPicPoint Origin;  // of the label's baseline
    bool HasKey = false;
    TPicPoint KeyFrom, KeyTo; // the key's underline
};

// A step of the tab path: a line with its head at To.
struct TPictureArrow {
    TPicPoint From, To;
    TPicPoint Head[3]; // the filled head's corners
    TPicColor Color;
    double Width = 1.5;
};

// A control's TabOrder in a filled circle on its corner.
struct TPictureBadge {
    TPicRect Rect;
    TPicColor Fill;
    std::string Text;
};

// The shapes in drawing order: boxes, frames, arrows, badges.
struct TPicture {
    std::vector<TPictureBox> Boxes; // parallel to the content's controls
    std::vector<TPicRect> Frames;   // red frames of 3 pixels: the finding's controls, or the
                                    // control the tab path wrongly starts at
    std::vector<TPictureArrow> Arrows;
    std::vector<TPictureBadge> Badges;
    int BadgeSize = 18;
};

// The picture of content in area, in the current or the suggested order: the controls scaled to
// fit within a margin, badges on their corners with the TabOrder they have (or get in the
// suggested order), the first wrong step of the current order in red.
TPicture LayOutPicture(const TPreviewContent& content, bool suggested, const TPicRect& area,
                       const TPictureFont& font);

// The extent of every control of the content, in form pixels.
TPicRect ContentExtent(const TPreviewContent& content);

} // namespace orvane
