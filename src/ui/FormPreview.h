// A picture of one container of a form: every child control as a rectangle where the form
// file puts it, scaled to fit, with its name (and caption, its access key underlined), its
// TabOrder in a badge, and the tab path as arrows in the current or the suggested order; the
// first wrong step of the current order is drawn in red, controls that cannot take focus in
// grey, the controls a finding names framed in red.
#pragma once

#include "dfm/FormKind.h"

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFontMetrics;
class QPainter;

namespace orvane {

class TDfmObject;
struct TTabOrderOptions;

struct TPreviewControl {
    QString Name;
    QString Caption;   // as the form shows it: "&&" is "&", the access key's "&" is gone
    int KeyIndex = -1; // the access key's position in Caption; -1: none
    QRect Bounds;      // in form pixels, relative to the container
    int TabOrder = -1; // -1: the control has none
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
// place. Empty when none of them has a caption with a key.
TPreviewContent PreviewOfAccessKeys(const TDfmObject& root,
                                    const std::vector<const TDfmObject*>& controls,
                                    TFormFramework framework = ffVcl);

// The first object of the tree, in file order, that match accepts; null when none does.
const TDfmObject* FindObject(const TDfmObject& root,
                             const std::function<bool(const TDfmObject&)>& match);

// The object of the tree whose findings carry context ("Name: Class"), or null.
const TDfmObject* FindByContext(const TDfmObject& root, const std::string& context);

class TFormPreview : public QWidget {
    Q_OBJECT

public:
    explicit TFormPreview(QWidget* parent = nullptr);

    void SetContent(TPreviewContent content);
    const TPreviewContent& Content() const { return FContent; }
    // Draws the path in the suggested order instead of the current one.
    void SetShowSuggested(bool suggested);
    bool ShowSuggested() const { return FShowSuggested; }

    // Paints the picture into area; BadgeRect and StepLine tell where its parts go.
    void Paint(QPainter& painter, const QRect& area) const;
    QRect ControlRect(int control, const QRect& area) const;
    QRect BadgeRect(int control, const QRect& area) const;
    // The arrow from the control at position - 1 of the shown order to the one at position.
    QLineF StepLine(int position, const QRect& area) const;
    // The underline of the control's access key; null when it has none or it is elided.
    QLineF KeyLine(int control, const QRect& area) const;
    // The picture alone, as "Copy picture" puts it on the clipboard.
    QImage Picture() const;

    QCheckBox* chbSuggested;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const std::vector<int>& ShownOrder() const;
    QRect PictureArea() const;
    QFont LabelFont() const;
    // The text drawn on control within width, and where its access key is in it (-1: not
    // shown).
    QString LabelText(const TPreviewControl& control, int width, const QFontMetrics& metrics,
                      int& keyAt) const;
    QRect TextRect(int control, const QRect& area) const;
    // The text drawn on control, where it starts (its baseline) and its key's underline.
    QString Label(int control, const QRect& area, const QFontMetrics& metrics, QPoint& origin,
                  QLineF& key) const;

    TPreviewContent FContent;
    bool FShowSuggested = false;
    QRect FExtent; // of all controls, in form pixels
};

} // namespace orvane
