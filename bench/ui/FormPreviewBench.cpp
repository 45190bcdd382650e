// Cost of painting the form picture of a container with 200 controls (a large settings
// page): one full paint into an image the size of a details pane, run headless.
#include "FormPreview.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int controlCount = 200;

// Controls in a grid of 10 columns, tabbed column by column so that every arrow crosses the
// picture, with a wrong first step; every fifth one a label that takes no focus.
TPreviewContent GridContent() {
    TPreviewContent content;
    for (int i = 0; i < controlCount; ++i) {
        TPreviewControl control;
        control.Name = QString("Control%1").arg(i);
        control.Caption = i % 5 == 0 ? QString("Caption %1").arg(i) : QString();
        control.Bounds = QRect(8 + (i % 10) * 90, 8 + (i / 10) * 28, 80, 21);
        control.Focusable = i % 5 != 0;
        if (control.Focusable) content.Suggested.push_back(i);
        content.Controls.push_back(control);
    }
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < controlCount / 10; ++row)
            if (content.Controls[static_cast<size_t>(row * 10 + column)].Focusable)
                content.Current.push_back(row * 10 + column);
    for (size_t position = 0; position < content.Current.size(); ++position)
        content.Controls[static_cast<size_t>(content.Current[position])].TabOrder =
            static_cast<int>(position);
    content.FirstWrong = 1;
    return content;
}

void BM_PaintPreview(benchmark::State& state) {
    TFormPreview preview;
    preview.SetContent(GridContent());
    QImage image(600, 400, QImage::Format_RGB32);
    const QRect area(0, 0, 600, 400);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        preview.Paint(painter, area);
    }
}
BENCHMARK(BM_PaintPreview)->Unit(benchmark::kMillisecond);

} // namespace
