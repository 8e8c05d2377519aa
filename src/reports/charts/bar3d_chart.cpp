/*
 * Lays out and paints a bar chart with depth, and finds the bar under a pixel. LayoutBar3D
 * computes the geometry first: scale, margins, depth offset, bars from back to front, then the
 * labels and the slanted depth title, repeated with more room while that title runs off the chart.
 * PaintBar3D and HitBar3D work from the finished layout, so drawing and hit testing agree as long
 * as both get the same one. The properties given to the painter must be those the layout was made
 * from, because texts, fonts and counts are read from them again. Pixels run downwards while the
 * plot's chart units run upwards, hence the many subtractions from the height.
 */
#include "reports/charts/bar3d_chart.h"

#include "reports/chart_model/readable_labels.h"
#include "reports/charts/chart_palette.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MARGIN = 12.0;

// FontSize holds percentages of 8 points: 150 gives 12 points, and anything under 10 counts as 10,
// so the size never reaches zero. Role 0 is the chart's title, 1 the axis titles and 2 the labels.
QFont chartFont(const GRAPH_PROPERTIES& properties, std::size_t role)
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.0 * std::max(10, properties.FontSize[role]) / 100.0);
    return font;
}

// A step of 1, 2 or 5 times a power of ten giving about five intervals.
double niceStep(double top)
{
    // Guards the logarithm below, which has no finite value for zero.
    if (top <= 0.0)
        return 1.0;
    // For a top of 12, raw is 2.4 and power 1, so 1 and 2 are too small and 5 is taken, giving an
    // axis to 15. For 37, raw is 7.4, no factor reaches it, and the step is 10. As the step is
    // never below raw, there are at most about five intervals.
    const double raw = top / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10.0 * power;
}

int setColour(const GRAPH_PROPERTIES& properties, int set)
{
    const auto index = static_cast<std::size_t>(set);
    // Sets beyond the stored colours fall back to the default palette.
    return index < properties.ColorData.Size() ? properties.ColorData[index] : DefaultSetColour(index);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString valueLabel(double value)
{
    // Six significant digits hide the rounding left by adding up steps, so 0.30000000000000004
    // reads 0.3; larger values switch to an exponent, as 1234567 does.
    return QString::number(value, 'g', 6);
}

// A text's box centred on its middle, for TickLabelStep.
TICK_LABEL_BOX boxOf(const QRectF& rect)
{
    return {rect.center().x(), rect.center().y(), rect.width(), rect.height()};
}

// Which labels of each axis are shown, and the depth axis's title beyond
// the shown ones: every axis by the one rule of TickLabelStep, apart by a
// figure's width.
void layOutLabels(const GRAPH_PROPERTIES& properties, BAR3D_LAYOUT& layout)
{
    const PLOT_GEOMETRY& plot = layout.plot;
    const double height = layout.size.height();
    // At least one set and one point, so the divisions by these counts stay defined for an empty
    // chart.
    const int sets = std::max<int>(1, properties.NumSets);
    const int points = std::max<int>(1, properties.NumPoints);
    const double column = plot.width / points;
    const QFontMetricsF labels(chartFont(properties, 2));
    const double gap = labels.horizontalAdvance(QLatin1Char('0'));

    std::vector<TICK_LABEL_BOX> values;
    // The small tolerance keeps the top tick when repeated addition lands just above yMax.
    // PaintBar3D walks the same values in the same way, which is what makes its tick numbers fit
    // valueLabelStep.
    for (double value = 0.0; value <= plot.yMax + 1e-9; value += layout.yStep)
        values.push_back({plot.left, height - plot.MapY(value), labels.horizontalAdvance(valueLabel(value)),
                          labels.height()});
    layout.valueLabelStep = TickLabelStep(values, gap);

    std::vector<TICK_LABEL_BOX> under;
    // Runs to NumPoints rather than the raised count, so a chart without points reads no label
    // text. All boxes share one y, so only their horizontal distance counts: labels 38 wide in
    // columns of 40 leave 2 between them, and with a gap of 6 step 2 is chosen, which leaves 42.
    for (int point = 0; point < properties.NumPoints; ++point)
        under.push_back(
            {plot.left + (point + 0.5) * column, 0.0,
             labels.horizontalAdvance(text(properties.LabelText[static_cast<std::size_t>(point)])),
             labels.height()});
    layout.pointLabelStep = TickLabelStep(under, gap);

    // The sets' labels left-aligned a little right of the depth axis, level
    // with the middle of their row.
    const QPointF frontRight(plot.left + plot.width, height - plot.bottom);
    std::vector<QRectF> rects;
    std::vector<TICK_LABEL_BOX> depth;
    for (int set = 0; set < sets; ++set) {
        const QString label = text(properties.ZLabelText[static_cast<std::size_t>(set)]);
        // Each label sits at the middle of its set's share of the depth: with four sets and a
        // depthX of 100, the first two are 12.5 and 37.5 to the right, plus 4 pixels of clearance.
        // Depth goes up the screen, so its y part is negative.
        const QPointF at = frontRight + QPointF(layout.depthX * (set + 0.5) / sets + 4.0,
                                                -layout.depthY * (set + 0.5) / sets);
        // An empty text keeps zero width, so it takes no room in the step test and its rectangle
        // counts as empty later.
        const double width = label.isEmpty() ? 0.0 : labels.horizontalAdvance(label) + 2.0;
        rects.emplace_back(at.x(), at.y() - labels.height() / 2.0, width, labels.height());
        depth.push_back(boxOf(rects.back()));
    }
    layout.setLabelStep = TickLabelStep(depth, gap);
    // Every set gets an empty rectangle first; only the labelled ones are then filled in. The
    // painter and the title's placement both skip the empty ones.
    layout.setLabels.assign(rects.size(), QRectF());
    for (std::size_t set = 0; set < rects.size(); set += static_cast<std::size_t>(layout.setLabelStep))
        layout.setLabels[set] = rects[set];

    // Leaves depthTitle empty, which LayoutBar3D takes as the sign that no title needs room.
    if (properties.RightTitle.empty())
        return;
    // Along the depth axis, its near edge a figure's width beyond the
    // farthest corner of the labels shown.
    const QPointF back(layout.depthX, -layout.depthY);
    const double length = std::hypot(back.x(), back.y());
    // Unit vector up the depth axis; horizontal when the axis has no length, which avoids dividing
    // by zero.
    const QPointF along = length > 0.0 ? back / length : QPointF(1.0, 0.0);
    // The axis direction turned a quarter, pointing away from the bars: for an axis along (0.8,
    // -0.6) it is (0.6, 0.8), to the right and down.
    const QPointF outward(-along.y(), along.x());
    double reach = 0.0;
    for (const QRectF& rect : layout.setLabels) {
        if (rect.isEmpty())
            continue;
        // The projection on outward measures how far a corner lies from the axis line, so the
        // largest one clears the labels at whatever angle the axis has.
        for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            reach = std::max(reach, QPointF::dotProduct(corner - frontRight, outward));
    }
    const QFontMetricsF titles(chartFont(properties, 1));
    layout.depthTitleLength = titles.horizontalAdvance(text(properties.RightTitle)) + 2.0;
    // Degrees, as QPainter::rotate expects. Along (0.8, -0.6) gives about -37, which tilts the
    // text upwards to the right.
    layout.depthTitleAngle = std::atan2(along.y(), along.x()) * 180.0 / std::acos(-1.0);
    layout.depthTitleAt = frontRight + back / 2.0 + outward * (reach + gap);
    const QPointF half = along * (layout.depthTitleLength / 2.0);
    const QPointF deep = outward * titles.height();
    // Its lower end stays above the chart's foot: up the axis where it
    // would not.
    const double foot = (layout.depthTitleAt - half + deep).y() - (height - MARGIN / 2.0);
    // Sliding along the axis raises the title by only -along.y() per pixel, so an overhang of 12
    // on an axis along (0.8, -0.6) needs a move of 20. Requiring a rising axis also keeps the
    // divisor from being zero.
    if (foot > 0.0 && along.y() < 0.0)
        layout.depthTitleAt += along * (foot / -along.y());
    // The upper edge from start to end, then the lower edge back. PaintBar3D draws its text
    // rectangle in the same place through depthTitleAt and the angle, so a change to one needs the
    // same change in the other.
    layout.depthTitle = QPolygonF{layout.depthTitleAt - half, layout.depthTitleAt + half,
                                  layout.depthTitleAt + half + deep, layout.depthTitleAt - half + deep};
}

} // namespace

namespace {

// The layout with extra room right of the depth axis's labels.
BAR3D_LAYOUT layOutBars(const GRAPH_PROPERTIES& properties, QSizeF size, double extra)
{
    BAR3D_LAYOUT layout;
    layout.size = size;
    const int sets = std::max<int>(1, properties.NumSets);
    const int points = std::max<int>(1, properties.NumPoints);

    // Starting from 0 means negative values never influence the scale.
    double top = 0.0;
    for (int set = 0; set < sets; ++set) {
        for (int point = 0; point < points; ++point)
            top = std::max(top, properties.GraphData.Get(static_cast<std::size_t>(set),
                                                         static_cast<std::size_t>(point)));
    }
    layout.yStep = niceStep(top);
    // Rounded up to a whole number of steps so that the axis ends on a tick: 37 with a step of 10
    // gives 40. Without a positive value the axis runs to 1, which keeps the division by yMax
    // defined.
    const double yMax = top > 0.0 ? std::ceil(top / layout.yStep) * layout.yStep : 1.0;

    const QFontMetricsF labels(chartFont(properties, 2));
    const QFontMetricsF titles(chartFont(properties, 1));
    double widestZ = 0.0;
    for (int set = 0; set < sets; ++set)
        widestZ = std::max(
            widestZ, labels.horizontalAdvance(text(properties.ZLabelText[static_cast<std::size_t>(set)])));
    // Room for the turned title and for five digits, whatever the actual value labels are.
    const double left = MARGIN + titles.height() + labels.horizontalAdvance(QStringLiteral("00000")) + 6.0;
    const double bottom = MARGIN + titles.height() + labels.height() + 6.0;
    const double depthTitle = properties.RightTitle.empty() ? 0.0 : titles.height() + 4.0;
    // extra comes from LayoutBar3D and narrows the plot to make room for the slanted title.
    const double right = MARGIN + widestZ + 6.0 + depthTitle + extra;
    const double topMargin =
        MARGIN + (properties.GraphTitle.empty() ? 0.0 : chartFont(properties, 0).pointSizeF() * 2.0);
    // At least 10 pixels each way, so that a very small chart still has a plot of positive size.
    const double width = std::max(10.0, size.width() - left - right);
    const double height = std::max(10.0, size.height() - bottom - topMargin);

    if (properties.Rotation > 0 && properties.Elevation > 0 && sets > 1) {
        // The more the chart is turned, the further back the depth axis
        // reaches; it rises at the elevation angle.
        const double pi = std::acos(-1.0);
        // Both angles are held between 5 and 60 degrees. With a width of 400 and 30 degrees for
        // each, reach is 120, depthX about 104 and depthY 60, the latter capped at 40 % of the
        // height.
        const double rotation = std::clamp<double>(properties.Rotation, 5.0, 60.0) * pi / 180.0;
        const double elevation = std::clamp<double>(properties.Elevation, 5.0, 60.0) * pi / 180.0;
        const double reach = width * 0.6 * std::sin(rotation);
        layout.depthX = reach * std::cos(elevation);
        layout.depthY = std::min(reach * std::sin(elevation), height * 0.4);
    } else {
        // Fixed proportions when an angle is not set or there is a single set, which gets only a
        // shallow 4 % of depth.
        layout.depthX = sets > 1 ? width * 0.25 : width * 0.04;
        layout.depthY = sets > 1 ? height * 0.3 : height * 0.04;
    }
    layout.plot.xMin = -0.5;
    layout.plot.xMax = points - 0.5;
    layout.plot.yMin = 0.0;
    layout.plot.yMax = yMax;
    layout.plot.left = left;
    layout.plot.bottom = bottom;
    // The front plane gives up the depth offset, so that the back wall, shifted right and up by
    // it, still ends inside the available area.
    layout.plot.width = width - layout.depthX;
    layout.plot.height = height - layout.depthY;

    const double column = layout.plot.width / points;
    // A gap in percent of the bar: 50 leaves bars of two thirds of their room.
    const double barWidth =
        properties.True3DXGap > 0 ? column * 100.0 / (100.0 + properties.True3DXGap) : column * 0.6;
    // The same formula as for the width: a gap of 100 leaves a bar half the depth of its row, and
    // an unset gap gives 0.6.
    const double depthShare = properties.True3DZGap > 0 ? 100.0 / (100.0 + properties.True3DZGap) : 0.6;
    layout.barDepth = QPointF(layout.depthX / sets * depthShare, -layout.depthY / sets * depthShare);
    // The rear set goes first. PaintBar3D relies on this order to let nearer bars cover farther
    // ones, and HitBar3D walks it backwards.
    for (int set = sets - 1; set >= 0; --set) {
        const double dx = layout.depthX * set / sets;
        const double dy = layout.depthY * set / sets;
        for (int point = 0; point < points; ++point) {
            // Negative values become bars of no height, standing on the floor.
            const double value = std::max(0.0, properties.GraphData.Get(static_cast<std::size_t>(set),
                                                                        static_cast<std::size_t>(point)));
            // A value of 20 on an axis to 40 fills half of the plot's height.
            const double h = value / yMax * layout.plot.height;
            const double x = left + dx + (point + 0.5) * column - barWidth / 2.0;
            const double base = size.height() - bottom - dy;
            const QRectF front(x, base - h, barWidth, h);
            const QPointF shift = layout.barDepth;
            // The silhouette of front, top and right side together: six corners, leaving out the
            // front's top right one, which lies inside it.
            const QPolygonF outline{front.bottomLeft(),          front.topLeft(),
                                    front.topLeft() + shift,     front.topRight() + shift,
                                    front.bottomRight() + shift, front.bottomRight()};
            layout.bars.push_back({set, point, front, outline});
        }
    }
    // Comes last because it reads the size, plot, step and depth offsets set above.
    layOutLabels(properties, layout);
    return layout;
}

} // namespace

BAR3D_LAYOUT LayoutBar3D(const GRAPH_PROPERTIES& properties, QSizeF size)
{
    // The depth axis's title stands beyond its labels, slanted: where it
    // would run off the chart the plot gives it the room, a few times over
    // as the axis it follows shortens with the plot.
    double extra = 0.0;
    BAR3D_LAYOUT layout = layOutBars(properties, size, extra);
    // Each round adds to the extra room already given and lays everything out again, since a
    // narrower plot moves the labels and the title too. Four rounds bound the work; without a
    // title the loop does not start.
    for (int round = 0; round < 4 && !layout.depthTitle.isEmpty(); ++round) {
        const QRectF title = layout.depthTitle.boundingRect();
        // The larger of the overhang at the right and at the top, each measured to half a margin
        // from the edge. In a chart 500 wide the limit is 494, so a title reaching 507.3 is over
        // by 13.3 and adds 14.
        const double over =
            std::max(title.right() - (size.width() - MARGIN / 2.0), MARGIN / 2.0 - title.top());
        if (over <= 0.0)
            break;
        extra += std::ceil(over);
        layout = layOutBars(properties, size, extra);
    }
    return layout;
}

// Paints strictly from back to front: background, floor and value lines, then bars, then texts, so
// later parts cover earlier ones. The painter's state is saved and restored around it all, so the
// caller's pen, font and transform survive.
void PaintBar3D(QPainter& painter, const GRAPH_PROPERTIES& properties, const BAR3D_LAYOUT& layout)
{
    const PLOT_GEOMETRY& plot = layout.plot;
    const double height = layout.size.height();
    const int sets = std::max<int>(1, properties.NumSets);
    const double column = plot.width / std::max<int>(1, properties.NumPoints);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), GraphColour(properties.Background[0]));

    // The floor and the back wall with the value lines.
    const QPointF frontLeft(plot.left, height - plot.bottom);
    const QPointF frontRight(plot.left + plot.width, height - plot.bottom);
    const QPointF back(layout.depthX, -layout.depthY);
    painter.setPen(QPen(GraphColour(8), 1.0));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawPolygon(QPolygonF{frontLeft, frontRight, frontRight + back, frontLeft + back});
    // The floor's grid: a row of bars stands on each cell row, a point's bars
    // in a cell column, which leads the eye from a label to the rows behind.
    if (sets > 1) {
        painter.setPen(QPen(GraphColour(7), 0.8));
        const int points = std::max<int>(1, properties.NumPoints);
        // One line more than there are points, because the columns have a border on both sides.
        for (int point = 0; point <= points; ++point) {
            const QPointF from(plot.left + point * column, height - plot.bottom);
            painter.drawLine(from, from + back);
        }
        // The front and back edges are already drawn as part of the floor's outline, so only the
        // borders between rows remain.
        for (int set = 1; set < sets; ++set)
            painter.drawLine(frontLeft + back * set / sets, frontRight + back * set / sets);
    }
    const QFont labelFont = chartFont(properties, 2);
    const QFontMetricsF labels(labelFont);
    painter.setFont(labelFont);
    int tick = 0;
    // tick counts along with the value so that the label test uses whole numbers. The value's grid
    // line is drawn either way; only its text is skipped.
    for (double value = 0.0; value <= plot.yMax + 1e-9; value += layout.yStep, ++tick) {
        const double y = height - plot.MapY(value);
        painter.setPen(QPen(GraphColour(7), 1.0));
        // First back along the side wall, then across the back wall at the raised height.
        painter.drawLine(QPointF(plot.left, y), QPointF(plot.left, y) + back);
        painter.drawLine(QPointF(plot.left, y) + back, QPointF(plot.left + plot.width, y) + back);
        if (tick % layout.valueLabelStep != 0)
            continue;
        painter.setPen(GraphColour(0));
        const QString label = valueLabel(value);
        // Ends 6 pixels left of the axis and is centred on the tick's height.
        painter.drawText(QRectF(plot.left - 6.0 - labels.horizontalAdvance(label), y - labels.height() / 2.0,
                                labels.horizontalAdvance(label), labels.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setPen(QPen(GraphColour(0), 1.0));
    painter.drawLine(QPointF(plot.left, height - plot.bottom),
                     QPointF(plot.left, height - plot.bottom - plot.height));

    for (const BAR3D_LAYOUT::BAR& bar : layout.bars) {
        const auto set = static_cast<std::size_t>(bar.set);
        const int colourIndex = setColour(properties, bar.set);
        const QColor colour = GraphColour(colourIndex);
        // Black bars (a monochrome print) would show no faces: they are drawn
        // as black outlines over white, grey and its hatch instead.
        const bool outlined = colourIndex == 0;
        const QRectF& front = bar.front;
        painter.setPen(QPen(outlined ? QColor(Qt::black) : colour.darker(160), 0.8));
        const QPointF shift = layout.barDepth;
        // The top face is lighter and the side face darker than the front, which makes the bar
        // look solid.
        painter.setBrush(outlined ? QColor(235, 235, 235) : colour.lighter(130));
        painter.drawPolygon(
            QPolygonF{front.topLeft(), front.topRight(), front.topRight() + shift, front.topLeft() + shift});
        painter.setBrush(outlined ? QColor(150, 150, 150) : colour.darker(130));
        painter.drawPolygon(QPolygonF{front.topRight(), front.bottomRight(), front.bottomRight() + shift,
                                      front.topRight() + shift});
        // White goes under the hatch because a hatch brush paints only its lines and would let the
        // bars behind show between them.
        if (outlined) {
            painter.setBrush(Qt::white);
            painter.drawRect(front);
        }
        painter.setBrush(QBrush(colour, GraphHatch(properties.PatternData[set])));
        // A black bar with pattern 0 keeps its plain white front.
        if (!outlined || properties.PatternData[set] != 0)
            painter.drawRect(front);
    }

    // Labels: points along the front, sets along the right side.
    painter.setPen(GraphColour(0));
    for (int point = 0; point < properties.NumPoints; point += layout.pointLabelStep) {
        const QString label = text(properties.LabelText[static_cast<std::size_t>(point)]);
        const double x = plot.left + (point + 0.5) * column;
        painter.drawText(QRectF(x - column / 2.0, height - plot.bottom + 3.0, column, labels.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (std::size_t set = 0; set < layout.setLabels.size(); ++set) {
        // An empty rectangle marks a label the layout left out.
        if (!layout.setLabels[set].isEmpty())
            painter.drawText(layout.setLabels[set], Qt::AlignLeft | Qt::AlignVCenter,
                             text(properties.ZLabelText[set]));
    }
    const QFont titleFont = chartFont(properties, 1);
    const QFontMetricsF titles(titleFont);
    painter.setFont(titleFont);
    if (!properties.RightTitle.empty()) {
        painter.save();
        // Move first, then turn: the origin becomes the middle of the title's upper edge and the
        // rotation pivots there. In the opposite order the offset itself would be rotated.
        painter.translate(layout.depthTitleAt);
        painter.rotate(layout.depthTitleAngle);
        painter.drawText(
            QRectF(-layout.depthTitleLength / 2.0, 0.0, layout.depthTitleLength, titles.height()),
            Qt::AlignHCenter | Qt::AlignTop, text(properties.RightTitle));
        painter.restore();
    }
    painter.drawText(QRectF(plot.left, height - MARGIN - titles.height(), plot.width, titles.height()),
                     Qt::AlignCenter, text(properties.BottomTitle));
    painter.save();
    painter.translate(MARGIN, height - plot.bottom - plot.height / 2.0);
    // After this quarter turn x runs up the screen and y to the right, so the text reads upwards,
    // centred on the plot's height, and its own height extends inwards from the margin.
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height / 2.0, 0.0, plot.height, titles.height()), Qt::AlignCenter,
                     text(properties.LeftTitle));
    painter.restore();
    if (!properties.GraphTitle.empty()) {
        painter.setFont(chartFont(properties, 0));
        painter.drawText(
            QRectF(0.0, MARGIN / 2.0, layout.size.width(), QFontMetricsF(painter.font()).height()),
            Qt::AlignCenter, text(properties.GraphTitle));
    }
    painter.restore();
}

std::pair<int, int> HitBar3D(const BAR3D_LAYOUT& layout, QPointF at)
{
    // Painted back to front: the last painted that holds the point is seen.
    for (auto bar = layout.bars.rbegin(); bar != layout.bars.rend(); ++bar) {
        // The second test also takes points on the edges of the front face, which QRectF::contains
        // counts as inside.
        if (bar->outline.containsPoint(at, Qt::OddEvenFill) || bar->front.contains(at))
            return {bar->set, bar->point};
    }
    return {-1, -1};
}
