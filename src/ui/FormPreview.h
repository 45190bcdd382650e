// The form picture of the TabOrder and Access keys pages: the core lays the picture of a
// finding's form part out (engine/FormPicture) and this widget paints its shapes, with a
// toggle between the current and the suggested tab order and "Copy picture".
#pragma once

#include "engine/FormPicture.h"

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QWidget>

class QCheckBox;

namespace orvane {

class TFormPreview : public QWidget {
    Q_OBJECT

public:
    explicit TFormPreview(QWidget* parent = nullptr);

    void SetContent(TPreviewContent content);
    const TPreviewContent& Content() const { return FContent; }
    // Draws the path in the suggested order instead of the current one.
    void SetShowSuggested(bool suggested);
    bool ShowSuggested() const { return FShowSuggested; }

    // Paints the picture into area; the others tell where its parts go there.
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
    TPicture Layout(const QRect& area) const;
    QRect PictureArea() const;
    QFont LabelFont() const;

    TPreviewContent FContent;
    bool FShowSuggested = false;
};

} // namespace orvane
