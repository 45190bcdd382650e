// Tests of the form picture widget: what is painted where (badges, the red wrong step, grey
// controls, framed controls, underlined access keys) and the suggested order. The content and
// the layout themselves are the core's (tests/engine/FormPictureTest.cpp).
#include "FormPreview.h"

#include "checks/forms/TabOrder.h"
#include "dfm/DfmParser.h"

#include <QCheckBox>
#include <QPainter>
#include <QTest>

using namespace orvane;

namespace {

const QColor badgeBlue(40, 100, 200);
const QColor wrongRed(210, 30, 30);

// Three edits in three rows, tabbed bottom first, and a label that takes no focus.
const char* const form = "object F: TForm\n"
                         " object lblName: TLabel Left = 8 Top = 8 Width = 60 Height = 13\n"
                         "  Caption = 'Name' end\n"
                         " object edA: TEdit Left = 80 Top = 8 Width = 120 Height = 21\n"
                         "  TabOrder = 1 end\n"
                         " object edB: TEdit Left = 240 Top = 60 Width = 120 Height = 21\n"
                         "  TabOrder = 2 end\n"
                         " object edC: TEdit Left = 80 Top = 112 Width = 120 Height = 21\n"
                         "  TabOrder = 0 end\n"
                         "end\n";

QImage Render(const TFormPreview& preview, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    preview.Paint(painter, area);
    return image;
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// Some pixel within two of point has the colour (a thin line's middle may fall between
// pixels).
bool DrawnAt(const QImage& image, QPointF point, QColor color) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (Near(image.pixelColor(point.toPoint() + QPoint(dx, dy)), color)) return true;
    return false;
}

// A panel with a button and, inside a group box, a check box that share the key S.
const char* const keysForm = "object F: TForm\n"
                             " object pnl: TPanel Left = 0 Top = 0 Width = 300 Height = 200\n"
                             "  object btnSave: TButton Left = 10 Top = 10 Width = 100\n"
                             "   Height = 25 Caption = '&Save' TabOrder = 0 end\n"
                             "  object gb: TGroupBox Left = 10 Top = 60 Width = 200\n"
                             "   Height = 100 Caption = 'Options' TabOrder = 1\n"
                             "   object cbSync: TCheckBox Left = 10 Top = 20 Width = 150\n"
                             "    Height = 17 Caption = '&Sync' TabOrder = 0 end\n"
                             "  end\n"
                             " end\n"
                             " object pnlOther: TPanel Left = 0 Top = 210 Width = 300\n"
                             "  Height = 40 TabOrder = 1 end\n"
                             "end\n";

const TDfmObject* Named(const TDfmObject& object, const std::string& name) {
    if (object.Name == name) return &object;
    for (const auto& child : object.Children)
        if (const TDfmObject* found = Named(*child, name)) return found;
    return nullptr;
}

} // namespace

class FormPreviewTest : public QObject {
    Q_OBJECT

    TPreviewContent Content() {
        const auto root = ParseDfm(form);
        TTabOrderOptions rows;
        rows.Mode = 0;
        return PreviewOfContainer(*root->Children.at(0), rows);
    }

private slots:
    // Badges sit on their controls' corners, in blue, the one at the first wrong position in
    // red; the label is grey; the picture keeps the controls' layout.
    void badgesAndGreyControlsAreDrawnWhereTheControlsAre() {
        TFormPreview preview;
        preview.SetContent(Content());
        const QRect area(0, 0, 400, 300);
        const QImage image = Render(preview, area);
        for (int control = 1; control <= 3; ++control) {
            const QPoint centre = preview.BadgeRect(control, area).center();
            const QColor want = control == 3 ? wrongRed : badgeBlue;
            // Beside the number, inside the circle.
            QVERIFY2(Near(image.pixelColor(centre + QPoint(0, 6)), want) ||
                         Near(image.pixelColor(centre - QPoint(6, 0)), want),
                     qPrintable(QString("badge of control %1").arg(control)));
        }
        const QRect label = preview.ControlRect(0, area);
        QVERIFY(Near(image.pixelColor(label.bottomRight() - QPoint(2, 2)), QColor(215, 215, 215)));
        QVERIFY(preview.ControlRect(1, area).top() < preview.ControlRect(2, area).top());
        QVERIFY(preview.ControlRect(0, area).left() < preview.ControlRect(1, area).left());
        QVERIFY(area.contains(preview.ControlRect(3, area)));
    }

    // With a wrong step past the first position, that arrow is red and the others are not.
    void theFirstWrongStepIsRed() {
        TPreviewContent content = Content();
        content.Current = {1, 3, 2};
        content.FirstWrong = 1;
        TFormPreview preview;
        preview.SetContent(content);
        const QRect area(0, 0, 400, 300);
        const QImage image = Render(preview, area);
        const QPointF wrongMiddle = preview.StepLine(1, area).center();
        QVERIFY(DrawnAt(image, wrongMiddle, wrongRed));
        const QPointF nextMiddle = preview.StepLine(2, area).center();
        QVERIFY(DrawnAt(image, nextMiddle, badgeBlue));
        QVERIFY(!DrawnAt(image, nextMiddle, wrongRed));

        // The suggested order has no wrong step: its arrows go down the column in blue.
        preview.chbSuggested->setChecked(true);
        QVERIFY(preview.ShowSuggested());
        const QImage suggested = Render(preview, area);
        const QLineF first = preview.StepLine(1, area);
        QVERIFY(first.p1().y() < first.p2().y());
        QVERIFY(DrawnAt(suggested, first.center(), badgeBlue));
        QVERIFY(!DrawnAt(suggested, wrongMiddle, wrongRed));
    }

    // An access-key picture frames its two controls in red and underlines their keys.
    void accessKeyPictureFramesTheControlsAndUnderlinesTheirKeys() {
        const auto root = ParseDfm(keysForm);
        const TPreviewContent content =
            PreviewOfAccessKeys(*root, {Named(*root, "btnSave"), Named(*root, "cbSync")});
        TFormPreview preview;
        preview.SetContent(content);
        QVERIFY(!preview.chbSuggested->isVisibleTo(&preview));
        const QRect area(0, 0, 400, 300);
        const QImage image = Render(preview, area);
        for (int control : {0, 1, 2}) {
            const QRect rect = preview.ControlRect(control, area);
            const bool red = DrawnAt(image, QPointF(rect.left(), rect.center().y()), wrongRed);
            QVERIFY2(red == content.Controls[static_cast<size_t>(control)].Highlighted,
                     content.Controls[static_cast<size_t>(control)].Name.c_str());
        }
        // The key's underline is dark; the letters after it are not underlined.
        const QLineF key = preview.KeyLine(0, area);
        QVERIFY(!key.isNull());
        QVERIFY(preview.ControlRect(0, area).contains(key.center().toPoint()));
        QVERIFY(DrawnAt(image, key.center(), Qt::black));
        const QPoint after(int(key.p2().x()) + int(key.length()), int(key.p2().y()));
        QVERIFY(!Near(image.pixelColor(after), Qt::black));
        QVERIFY(preview.KeyLine(1, area).isNull()); // the group box has no key
        QVERIFY(DrawnAt(image, preview.KeyLine(2, area).center(), Qt::black));
        // Where the name does not fit beside the caption, the caption alone keeps the key.
        const QRect narrow(0, 0, 130, 100);
        const QLineF narrowKey = preview.KeyLine(0, narrow);
        QVERIFY(!narrowKey.isNull());
        QVERIFY(DrawnAt(Render(preview, narrow), narrowKey.center(), Qt::black));
    }
};

QTEST_MAIN(FormPreviewTest)
#include "FormPreviewTest.moc"
